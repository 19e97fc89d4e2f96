#pragma once

namespace engine {

class FontFace;

/// The fonts installed on the system, found through fontconfig, for the characters that the app's own fonts lack.
/// Engine thread only.
class InstalledFonts {
public:
    /// A scalable face that has `character`, or null when none has it. The answer is kept, and faces live for the
    /// whole run.
    static FontFace* faceFor(char32_t character);
};

} // namespace engine
