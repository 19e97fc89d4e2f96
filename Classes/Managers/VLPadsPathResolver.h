#pragma once

#include "Managers/VLPathResolver.h"

#include <vector>

class VLPadsKit;
class VLUserKit;

/// The paths of pad kits, tutorials, recordings and user kits. A name that comes from outside and is
/// not a plain file name never leads out of its folder: a substitute made from it takes its place. A catalogue kit
/// keeps the folder that it was first downloaded to. Until then, of catalogue kits that share a name, the one whose id
/// is lowest has the folder of that name, and each other one a substitute, as does a kit whose name leads to another
/// kit's folder; the catalogue is read from the app manager for that.
class VLPadsPathResolver : public VLPathResolver {
public:
    /// Each kit has a folder of its own: user kits apart, so a user kit's id and a catalogue kit's name never lead to
    /// one folder, and a catalogue kit apart from its namesakes.
    std::string getKitPath(const VLKit* kit) const override;
    /// Decides for good the folder of a catalogue kit that has none yet: the one that `getKitPath` leads to now. True
    /// when it did, and the catalogue is then to be saved. Engine thread only.
    bool settleKitFolder(VLKit* kit) const;
    /// Where a user kit was kept when user kits lay beside the catalogue's.
    std::string getFormerUserKitPath(const VLUserKit* kit) const;
    std::string getUnzipDestination(const VLKit* kit) const;
    std::string getRootPathForCreateKit(const VLKit* kit) const;
    /// The pads data file.
    std::string getDataJsonPath(const VLKit* kit) const;
    /// `padIndex` counts from 0; `preset` is the pads data file's.
    std::string getSoundPath(const VLPadsKit* kit, int padIndex, const std::string& preset) const;
    std::string getTutorialPath(const VLKit* kit) const;
    /// Where an entry of the kit's archive goes, relative to its unzip destination. The pads data file and the pad
    /// sounds are named in the archive as they would be if every name were a plain file name; they go where the
    /// paths above lead.
    std::string getArchiveEntryPath(const VLKit* kit, const std::string& entry) const;
    /// The user-kits file.
    virtual std::string getUserKitDBPath() const;

    // Temporary files. Asking for one creates their folder.
    std::string getTempSoundPath(int number) const;
    /// The archive in which a user kit is uploaded.
    std::string getZipPath(const VLUserKit* kit) const;
    /// The recording in progress.
    std::string getTempRecordFilePath() const;

    /// The folder may not exist yet.
    std::string getRecordingsFolderPath() const;
    /// The full path of every recording's description.
    std::vector<std::string> getRecordingsPath() const;
    /// `extension` starts with its dot.
    std::string getRecordingFilePath(const std::string& name, const std::string& extension) const;
    std::string getRecordingJsonPath(const std::string& name) const;

    // Assets of the app package.
    virtual std::string getInitialTutorialResourcePath() const = 0;
    virtual std::string getInitialDBResourcePath() const = 0;
    virtual std::string getInitialKitResourcePath() const = 0;

    // Full URLs.
    virtual std::string getTutorialDownloadUrl(const VLKit* kit) const = 0;
    std::string getFeedbackUrl() const;
    virtual std::string getShareKitBaseUrl() const = 0;
    std::string getShareKitUrl(const VLUserKit* kit) const;

    // Paths on the kits web API.
    std::string getLoginPathUrl() const;
    std::string getUserKitsByKeysPathUrl(const std::vector<std::string>& keys) const;

    /// The kit's folder's own name, without its path.
    std::string getKitFolderName(const VLKit* kit) const;
    /// The folder that a catalogue kit's name leads to when no other kit shares it.
    std::string getFolderNameFor(const std::string& name) const;
    /// `stem` and `extension`, or in place of `stem` a substitute made from it when it is not a plain file name.
    static std::string getFileName(const std::string& stem, const std::string& extension);

protected:
    /// A file directly in the kit's folder.
    std::string getKitFilePath(const VLKit* kit, const std::string& stem, const std::string& extension) const;
    /// The app's own files and folders in the writable folder, whose place no kit may take.
    virtual std::vector<std::string> getReservedNames() const;

private:
    bool isReservedName(const std::string& name) const;
    /// A folder directly in the writable folder. Ends in "/".
    std::string getTopFolderPath(const std::string& name) const;
    /// Ends in "/".
    std::string getSoundsFolder(const VLKit* kit) const;
};
