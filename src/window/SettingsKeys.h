#pragma once
// What the window keeps in the settings, by key.

#include <string>

namespace brastel {

inline const std::string kRecentFilesKey = "RecentFiles";
inline const std::string kLastFolderKey = "LastFolder";
inline const std::string kAskBeforeDroppingKey = "AskBeforeDropping";
inline const std::string kKeepBackupKey = "KeepBackup";
inline const std::string kBackupGenerationsKey = "BackupGenerations";
// Whether the in-game preview was shown when the last run ended.
inline const std::string kInGamePreviewKey = "InGamePreview";

}  // namespace brastel
