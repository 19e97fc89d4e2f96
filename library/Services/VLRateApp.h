#pragma once

struct VLRateApp {
    /// Opens the store's rating flow.
    static void rate();
};
