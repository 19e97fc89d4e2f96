/*
 * Converts text between Java strings and the engine's UTF-8 by way of single code points, pairing
 * surrogates in one direction and splitting them in the other. Neither direction fails on
 * malformed text: stray surrogates become the replacement character, and incoming bytes go through
 * the lossy decoder.
 */
#include "engine/Jni.h"
#include "engine/Utf8.h"

#include <vector>

// JNI's own UTF functions speak a modified UTF-8 that mangles everything beyond U+FFFF, so text crosses as UTF-16.
namespace engine::jni {
namespace {

constexpr char32_t FirstHigh = 0xD800;
constexpr char32_t FirstLow = 0xDC00;
constexpr char32_t SurrogatesEnd = 0xE000;
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t HalfRange = 0x400;

bool isHigh(char32_t unit) {
    return unit >= FirstHigh && unit < FirstLow;
}

bool isLow(char32_t unit) {
    return unit >= FirstLow && unit < SurrogatesEnd;
}

} // namespace

std::string toString(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    std::vector<jchar> units(static_cast<std::size_t>(env->GetStringLength(text)));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string codePoints;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // The bound is tested before the look ahead, so a high surrogate at the very end counts as
        // stray. D83D DE00 gives 10000 + 3D * 400 + 200 = 1F600, all in hex, and `++i` consumes
        // the second half.
        if (isHigh(unit) && i + 1 < units.size() && isLow(units[i + 1]))
            codePoints += FirstPaired + (unit - FirstHigh) * HalfRange + (units[++i] - FirstLow);
        else
            codePoints += isHigh(unit) || isLow(unit) ? utf8::Replacement : unit;
    }
    return utf8::encode(codePoints);
}

jstring toJava(JNIEnv* env, const std::string& text) {
    std::vector<jchar> units;
    for (const char32_t codePoint : utf8::decodeLossy(text)) {
        if (codePoint < FirstPaired) {
            units.push_back(static_cast<jchar>(codePoint));
        } else {
            // The reverse: 1F600 less 10000 is F600, which splits into 3D and 200.
            units.push_back(static_cast<jchar>(FirstHigh + (codePoint - FirstPaired) / HalfRange));
            units.push_back(static_cast<jchar>(FirstLow + (codePoint - FirstPaired) % HalfRange));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

} // namespace engine::jni
