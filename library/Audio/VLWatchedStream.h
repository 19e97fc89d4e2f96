#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

/// Lends a file to a writer, which deletes its stream, and keeps the cause of the first write that failed, which not
/// every writer reports. From then on it writes nothing, so the file holds what came before the failure.
/// Used on one thread at a time; `error` may be read on any.
class VLWatchedStream final : public juce::OutputStream {
public:
    /// `error` becomes the failed call's errno, and stays 0 while all is well. Both must outlive the stream.
    VLWatchedStream(juce::FileOutputStream& file, std::atomic<int>& error) : file_(file), error_(error) {}

    void flush() override;
    juce::int64 getPosition() override { return file_.getPosition(); }
    bool setPosition(juce::int64 position) override;
    bool write(const void* bytes, std::size_t count) override;

private:
    /// Runs `call` unless a call failed before, and keeps why it fails. One that `flushes` empties the file's buffer.
    template <typename Call>
    bool watch(Call call, bool flushes);

    juce::FileOutputStream& file_;
    std::atomic<int>& error_;
    /// How far the file was written, buffer and all.
    juce::int64 end_ = 0;
};
