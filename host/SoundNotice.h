#pragma once

/// When no sound device opened, says why once start-up is over: the console's line, in an alert that the user
/// closes. Engine thread only.
class SoundNotice {
public:
    SoundNotice();
    ~SoundNotice();

private:
    void update();
};
