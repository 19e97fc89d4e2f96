#pragma once

#include "engine/Color.h"
#include "engine/Ref.h"

#include <string>

/// One pad of a kit: its sound, its colour and how it answers a press.
class VLPad : public engine::Ref {
public:
    enum class Color { None = 0, Blue = 1, Green = 2, Pink = 3, Orange = 4, Purple = 5 };

    enum class Behaviour {
        None = 0,
        OneShot = 1, ///< Plays through.
        Hold = 2,    ///< Stops when released.
        Loop = 3,
    };

    /// The display colour; transparent black for `None` and `Purple`.
    static engine::Color4F getColor4F(Color color);

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    /// The full path of the pad's sound.
    const std::string& getFilePath() const { return filePath_; }
    void setFilePath(const std::string& path) { filePath_ = path; }

    /// The pad's index in its kit, from 0.
    int getNote() const { return note_; }
    void setNote(int note) { note_ = note; }

    Color getColor() const { return color_; }
    void setColor(Color color) { color_ = color; }

    Behaviour getBehaviour() const { return behaviour_; }
    void setBehaviour(Behaviour behaviour) { behaviour_ = behaviour; }

    /// The choke group: a pad silences the one played before it in the same group.
    int group = 1;

private:
    std::string name_;
    std::string filePath_;
    int note_ = 0;
    Color color_ = Color::None;
    Behaviour behaviour_ = Behaviour::None;
};
