#pragma once

#include "Components/Menu/KRVSongTileList.h"
#include "Scenes/VLPadsBaseScene.h"

/// Lists the kits that its opener gives it, and narrows them by name as the user types. Its tiles and its header are
/// of the classes that the play screen has bound.
class KRVSearchScene : public VLPadsBaseScene {
public:
    /// Autoreleased, with an empty list.
    static KRVSearchScene* create();
    /// Pushes a new scene over the running one, unless that is being left already. Without a title the kits are
    /// headed as the recently played.
    static void open(KRVKitList kits, const std::string& title = {});

    /// The scene makes its own params; those given are ignored.
    bool initWithParams(std::unique_ptr<VLBaseSceneParams>) override;

    void setKits(KRVKitList kits);
    void setTitle(const std::string& text);
    /// Shows the kits whose name contains `text` in any letter case.
    void search(const std::string& text);
    void clearSearch() { search(""); }

    void onEnter() override;
    void onExit() override;

private:
    void linkSearchBar();
    void attachOpenKitHook(KRVSongTile* tile);
    void choose(KRVKit* kit);
    KRVKitList findKits(const std::string& text);

    KRVKitList kits_;
    /// The kits' names as they are compared, from the first search on.
    std::vector<std::string> searchedNames_;
    KRVSongTileList tiles_;
    VLEventTokens tokens_;
};
