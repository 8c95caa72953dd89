#pragma once
// Resources by path: pictures and text files under the assets folder.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A picture found under assets/. The backend decodes and uploads it when first drawn;
/// the engine only knows where it is and how large it is.
struct Picture {
  std::string path;            ///< resource path as asked for, e.g. "Itens/Weapons/dagger"
  std::filesystem::path file;  ///< the PNG file on disk
  int width = 0;
  int height = 0;
};
using PictureRef = std::shared_ptr<const Picture>;

/// The assets folder: a folder set with SetAssetsDir, else FORJARIA_ASSETS when set,
/// else share/forjaria found from the executable's folder up (../share/forjaria as installed).
std::filesystem::path AssetsDir();
/// Points the resources at another assets folder.
void SetAssetsDir(const std::filesystem::path& dir);

/// The picture at resource path (assets/<path>.png, or the path itself when it ends in
/// ".png"). Nothing when no PNG picture is there. Results are cached by path.
PictureRef LoadPicture(std::string_view path);
/// The whole text of assets/<path>; nothing when it cannot be read or is not a plain file.
std::optional<std::string> LoadText(std::string_view path);

}  // namespace engine
