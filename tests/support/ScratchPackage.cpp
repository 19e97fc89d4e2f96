/*
 * Writes test XML as package items into a folder of its own and puts a scene that names this
 * package on screen.
 */
#include "support/ScratchPackage.h"

#include "Scene/VLBaseScene.h"
#include "engine/Director.h"

namespace test {

ScratchPackage::ScratchPackage(const std::map<std::string, std::string>& items) {
    for (const auto& [name, xml] : items)
        folder_.write("Scratch/" + name + ".xml", xml);
}

std::unique_ptr<VLBaseSceneParams> ScratchPackage::sceneParams() const {
    auto params = std::make_unique<VLBaseSceneParams>();
    params->packagePath = folder_.path();
    params->packageName = "Scratch";
    return params;
}

VLBaseScene& ScratchPackage::show(const VLCustomComponents& bindings) const {
    // The bindings go in first, so that they are in force while the scene is built.
    for (const VLCustomComponent& binding : bindings)
        binding.install();
    auto* scene = VLBaseScene::create<VLBaseScene>(sceneParams());
    engine::Director::shared()->replaceScene(scene);
    // Makes the change at once, so the returned scene is already the running one.
    engine::Director::shared()->applySceneChange();
    return *scene;
}

} // namespace test
