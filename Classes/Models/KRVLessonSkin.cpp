/*
 * Binds the lesson pad component to this skin's item URL, and sets each such component up with its
 * pad when the skin is put on a cell.
 */
#include "Models/KRVLessonSkin.h"

#include "Components/Lessons/VLLessonPadSkinComponent.h"
#include "Fairy/VLCustomComponent.h"

void KRVLessonSkin::registerExtension() {
    bindItem<VLLessonPadSkinComponent>(getFairyUrl()).install();
}

void KRVLessonSkin::onSkinChanged(unsigned, VLPadSkinComponent* component) {
    if (auto* lessonSkin = dynamic_cast<VLLessonPadSkinComponent*>(component))
        lessonSkin->setup(lessonSkin->findPad());
}
