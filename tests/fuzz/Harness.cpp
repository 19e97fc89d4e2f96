// The libFuzzer entry points. KORVO_FUZZ_READER names the reader and KORVO_FUZZ_FOLDER the writable folder; without
// them the program lists the readers. scripts/fuzz runs it.

#include "Managers/KRV/KRVPadsAppManager.h"
#include "Readers.h"
#include "engine/FileUtils.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

fuzz::Reader reader = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("KORVO_FUZZ_READER");
    const char* folder = std::getenv("KORVO_FUZZ_FOLDER");
    if (!name || !folder) {
        for (const auto& entry : fuzz::readers())
            std::puts(entry.first.c_str());
        std::exit(EXIT_SUCCESS);
    }
    if (!fuzz::readers().contains(name) || !engine::FileUtils::shared()->setWritablePath(folder)) {
        std::fprintf(stderr, "There is no reader '%s', or %s cannot be written to.\n", name, folder);
        std::exit(EXIT_FAILURE);
    }
    reader = fuzz::readers().at(name);
    engine::FileUtils::shared()->setAssetFolder(KORVO_ASSET_DIR);
    // Never released: it would outlive the singletons that it uses.
    [[maybe_unused]] static const auto* const app = new engine::RefPtr(engine::makeRef<KRVPadsAppManager>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    reader(std::string(data, data + size));
    engine::drainAutoreleasePool();
    return 0;
}
