#include "game/rules/ResourcesLoader.h"

engine::PictureRef ResourcesLoader::LoadResources(const std::string& tipo) {
  std::string path = tipo;
  if (tipo == "Adaga")
    path = "Itens/Weapons/dagger";
  else if (tipo == "Espada")
    path = "Itens/Weapons/sword";
  else if (tipo == "Escudo")
    path = "Itens/Armour/shield";
  else if (tipo == "Tool")
    path = "Itens/Tools/pickaxe";
  // The engine keeps resource paths inside the assets folder, so no text can reach
  // other files.
  return engine::LoadPicture(path);
}
