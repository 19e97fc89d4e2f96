/*
 * Lists the recordings once, at construction; the base goes first because setItems needs its list.
 */
#include "Components/Menu/VLRecordingListComponent.h"

#include "Managers/VLPadsAppManager.h"

void VLRecordingListComponent::onConstruct() {
    VLDeviceSoundListComponent::onConstruct();
    setItems(VLPadsAppManager::shared()->getFileManager()->describeAndListRecordings());
}
