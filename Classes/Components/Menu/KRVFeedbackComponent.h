#pragma once

#include "API/VLPendingRequest.h"
#include "UI/VLModal.h"

class VLTextInput;

/// Asks for a rating on five faces. The best leads to the store, and the others to a form for the feedback service.
class KRVFeedbackComponent : public VLModal {
public:
    ~KRVFeedbackComponent() override;

    /// Sends the form, unless it is on its way already. When that fails, an alert says so and the form stays.
    void rate(int score);
    /// Removes the modal, unless the form is on its way.
    void close();
    void hide() override { close(); }
    /// Opens the form.
    void showMore();
    void setSafeArea(engine::Size size, engine::Vec2 origin);

    /// The position of the selected face among the children of "modal.listRate"; -1 when there is none.
    int findSelectedEmoji() const;
    void deselectLast();
    /// The faces stand at the positions 1 to 5, best first.
    static int getScoreOfEmoji(int position) { return 6 - position; }

protected:
    /// Throws when the inputs or the send button are missing.
    void onConstruct() override;

private:
    void linkFaces();
    VLTextInput* linkInput(const std::string& path, const std::string& promptKey);
    void choose(ui::Component* face, int score);
    void onSent(bool success);
    void thank();

    ui::Component* faces_ = nullptr;
    VLTextInput* messageInput_ = nullptr;
    VLTextInput* emailInput_ = nullptr;
    ui::Transition* thanks_ = nullptr;
    VLPendingRequest send_;
    int lastSelected_ = -1;
};
