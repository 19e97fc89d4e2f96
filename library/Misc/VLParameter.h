#pragma once

#include <string>
#include <variant>

/// One parameter of an analytics event. It is meant to be set once: a second value is reported, and taken.
class VLParameter {
public:
    enum class Type { None, Bool, Int, Float, Double, String };

    VLParameter() = default;
    VLParameter(bool value) : value_(value) {}
    VLParameter(int value) : value_(value) {}
    VLParameter(float value) : value_(value) {}
    VLParameter(double value) : value_(value) {}
    VLParameter(const char* text) : value_(std::string(text)) {}
    VLParameter(const char* text, std::size_t length) : value_(std::string(text, length)) {}
    VLParameter(std::string text) : value_(std::move(text)) {}
    VLParameter(const VLParameter&) = default;
    VLParameter& operator=(const VLParameter& other);

    void setBool(bool value) { copyFrom(value); }
    void setInt(int value) { copyFrom(value); }
    void setFloat(float value) { copyFrom(value); }
    void setDouble(double value) { copyFrom(value); }
    void setString(const std::string& text) { copyFrom(text); }
    void setString(const char* text, std::size_t length) { copyFrom({text, length}); }
    /// A parameter with no value changes nothing.
    void copyFrom(const VLParameter& other);
    void changeValueAssert() const;

    Type getType() const { return static_cast<Type>(value_.index()); }
    // Each getter needs the parameter to be of its type; `getDouble` reads a float too.
    bool getBool() const { return std::get<bool>(value_); }
    int getInt() const { return std::get<int>(value_); }
    double getDouble() const;
    const std::string& getString() const { return std::get<std::string>(value_); }

private:
    std::variant<std::monostate, bool, int, float, double, std::string> value_;
};
