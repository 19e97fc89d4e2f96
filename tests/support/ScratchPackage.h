#pragma once

#include "Fairy/VLCustomComponent.h"
#include "support/TempFolder.h"

#include <map>
#include <memory>
#include <string>

class VLBaseScene;
struct VLBaseSceneParams;

namespace test {

/// A UI package named "Scratch", written by the test, and scenes that show its item "Main".
class ScratchPackage {
public:
    /// Item name to XML.
    explicit ScratchPackage(const std::map<std::string, std::string>& items);

    /// Params that name this package.
    std::unique_ptr<VLBaseSceneParams> sceneParams() const;
    /// Binds the items, builds a plain scene and lets it take over from the running one.
    VLBaseScene& show(const VLCustomComponents& bindings = {}) const;

private:
    TempFolder folder_;
};

} // namespace test
