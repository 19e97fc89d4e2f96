#pragma once

#include <string>

struct VLUrl {
    /// The URL as it may be logged: credentials before the host, and the values of parameters such as
    /// "access_token" or "signature", read "***".
    static std::string maskSecrets(const std::string& url);

    /// Percent-encodes everything but letters, digits and "-._~", for one path component or query value.
    static std::string escape(const std::string& text);

    /// For one path component: like `escape`, but punctuation that means nothing in a path stays as it is, and "." and
    /// ".." lose their meaning.
    static std::string escapeSegment(const std::string& text);
};
