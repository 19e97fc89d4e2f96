/*
 * Tests text that is too long for its box and text typed into input fields. The first test
 * inspects drawn pixels, and the Input fixture offers a single-line field limited to six
 * characters above a field of many lines. Keys, typing and the clipboard go through the simulated
 * engine, and the notes record which events the first field sends.
 */
#include "Stage.h"

namespace {

using engine::Key;
using Texts = test::Stage;

TEST_F(Texts, WhatIsTooLongStaysInsideItsBox) {
    for (const std::string overflow : {"shrink", "ellipsis"}) {
        show(R"(<rect fill="black"/><text x="200" y="200" w="300" h="110" align="center" overflow=")" + overflow +
             R"(" text="Supercalifragilisticexpialidocious words that go on and on, and then some more of them"/>)");
        const engine::Image image = engine_.capture();
        int inside = 0;
        int outside = 0;
        // The text's box covers pixels 100 to 250 across and 100 to 155 down. The rectangle below
        // is one pixel larger on each side, to allow for soft edges.
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < image.width; ++x)
                (engine::Rect(99, 99, 152, 57).contains(engine::Vec2(x, y)) ? inside : outside) +=
                    image.at(x, y).r > 64;
        }
        // Makes sure something was drawn, as an empty picture would also have nothing outside.
        EXPECT_GT(inside, 300) << overflow;
        EXPECT_EQ(outside, 0) << overflow;
    }
}

struct Input : test::Stage {
    Input() {
        show(R"(<input name="name" h="100" max-length="6"/><input name="notes" y="100" h="300" lines="0"/>)");
        note("name", ui::UIEvent::Changed, "changed");
        note("name", ui::UIEvent::Submit, "submit");
    }
};

TEST_F(Input, EditsWholeCharactersAtTheCaret) {
    tap("name");
    type("aé日b");
    // Left and Backspace delete "日", then Home, Right and Delete remove "é", which leaves the
    // caret between "a" and "b".
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Right, Key::Delete})
        engine_.press(key);
    type("ü\n");
    EXPECT_EQ(text("name"), "aüb");
    // Typing a whole string counts as one change, so the four are two inputs and two deletions.
    EXPECT_EQ(noted(), "changed changed changed changed submit");

    // A tap at the left edge puts the caret before the first character.
    tap(engine::Vec2(1, 50));
    type(">");
    EXPECT_EQ(text("name"), ">aüb");
}

TEST_F(Input, KeepsToItsLimitAndItsOneLine) {
    get("name").setText("ééééééééé");
    // The limit counts characters and not bytes: each "é" takes two bytes in UTF-8.
    EXPECT_EQ(text("name"), "éééééé");
    EXPECT_EQ(noted(), "");

    get("name").setText("a");
    get("name").dispatchEvent(ui::UIEvent::TouchEnd);
    engine_.clipboard = "b\r\nçdefgh";
    engine_.press(Key::Paste);
    type("x");
    // The pasted line break becomes one space and the rest is cut at six characters. The "x" no
    // longer fits, so it sends no event.
    EXPECT_EQ(text("name"), "ab çde");
    EXPECT_EQ(noted(), "changed");
}

TEST_F(Input, TheKeyboardFollowsTheTouch) {
    tap("name");
    tap("notes");
    type("one\ntwo");
    EXPECT_EQ(text("name"), "");
    EXPECT_EQ(text("notes"), "one\ntwo");

    tap(engine::Vec2(500, 1500));
    EXPECT_FALSE(engine::View::shared()->isTextInputActive());
    tap("notes");
    // Taking the focused field off the stage must close the keyboard as well.
    root_->removeChildren();
    EXPECT_FALSE(engine::View::shared()->isTextInputActive());
}

} // namespace
