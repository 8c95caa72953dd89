// The smithy's three screens: smelting, forging and refining. Each is a scrolling list of
// rows over its description panel; picking a row fills the panel and starts the action.

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalList.h"
#include "game/crafting/CreateEquipamentoForging.h"
#include "game/crafting/CreateRefining.h"
#include "game/crafting/CreateSmithing.h"
#include "game/crafting/Descricao.h"
#include "game/crafting/Linha.h"
#include "game/crafting/SetForgingEquipamento.h"
#include "game/crafting/SetRefining.h"
#include "game/crafting/SetSmithing.h"
#include "game/l10n/LabelIndex.h"
#include "game/scenes/Screens.h"
#include "game/views/ItemIcon.h"
#include "game/views/SceneKit.h"

namespace {

using engine::SceneObject;

// The holder is 540 x 504: a heading, the list, the description panel.
constexpr float kListY = 36, kListH = 268;
// The panel starts 8 below the list, 36 + 268 + 8 = 312, and ends at 500 of the holder's 504.
// Making the list taller means moving and shortening the panel by as much.
constexpr float kPanelY = 312, kPanelH = 188;

// Both objects belong to the scene tree; the pointers serve while a screen is being built.
struct Screen {
  SceneObject* list;
  SceneObject* mainPanel;
};

// Lays out what the three screens share. The base prefixes the object names and so keeps them
// distinct between screens, while the main panel's name is given in full. The caller then adds the
// component that works with the rows to the returned list.
Screen buildScreen(ScreenContext& ctx, SceneObject& holder, const std::string& base, int heading,
                   const std::string& mainPanelName, int detailsTitle, int detailsHint) {
  ctx.labels.Bind(kit::Label(holder, base + "Heading", {14, 4, 512, 28}, "", 20, kit::kTextDim, engine::HAlign::Left),
                  heading);
  SceneObject& frame = kit::Panel(holder, base + "ListFrame", {8, kListY, 524, kListH}, kit::kPanelDark, 12);
  SceneObject& list = frame.CreateChild(base + "List");
  list.AddComponent<engine::UiRect>().Fill(6);
  auto& rows = list.AddComponent<engine::VerticalList>();
  rows.spacing = 6;

  SceneObject& panel = kit::Panel(holder, mainPanelName, {8, kPanelY, 524, kPanelH}, kit::kPanelDark, 12);
  ctx.labels.Bind(kit::Label(panel, base + "DetailsTitle", {14, 40, 496, 34}, "", 24, kit::kTextDim), detailsTitle)
      .bold = true;
  ctx.labels.Bind(kit::Label(panel, base + "DetailsHint", {24, 84, 476, 60}, "", 18, kit::kTextDim), detailsHint);
  return {&list, &panel};
}

}  // namespace

// Put together from the inside out: the description template goes into SetSmithing on the row
// template, and the finished row goes into CreateSmithing on the list. The row is a pattern held
// in a field, not a child of the list.
void BuildSmithingScreen(ScreenContext& ctx, SceneObject& holder) {
  Screen s = buildScreen(ctx, holder, "Smithing", LabelIndex::SmithingHeading, "BarDescriptionMainPanel",
                         LabelIndex::BarDetails, LabelIndex::CraftingHint);
  auto row = linha::Template("BarRow");
  row->AddComponent<SetSmithing>().barraDescricao = descricao::Template("BarDescriptionPanel", descricao::kBarra);
  s.list->AddComponent<CreateSmithing>().barras = row;
}

// The same chain as for smelting, with the forging components and the kEquipamento kind of
// description.
void BuildForgingScreen(ScreenContext& ctx, SceneObject& holder) {
  Screen s = buildScreen(ctx, holder, "Forging", LabelIndex::ForgingHeading, "EquipamentoDescriptionMainPanel",
                         LabelIndex::PieceDetails, LabelIndex::ForgingHint);
  auto row = linha::Template("EquipamentoRow");
  row->AddComponent<SetForgingEquipamento>().equipamentoDescricao =
      descricao::Template("EquipamentoDescriptionPanel", descricao::kEquipamento);
  s.list->AddComponent<CreateEquipamentoForging>().equipamento = row;
}

void BuildRefiningScreen(ScreenContext& ctx, SceneObject& holder) {
  Screen s = buildScreen(ctx, holder, "Refining", LabelIndex::RefiningHeading, "RefinarDescriptionMainPanel",
                         LabelIndex::RefiningDetails, LabelIndex::RefiningHint);
  // The row is an item icon: its first eight children are the icon's elements, then the
  // level and the pieces held.
  auto row = SceneObject::Create("RefinarRow");
  row->AddComponent<engine::UiRect>().SetRow(0, linha::kHeight);
  linha::Background(row->AddComponent<engine::Image>());
  row->AddComponent<engine::Button>();
  // The order of the calls from here to the running mark sets the child order, so a label moved
  // above this one would shift the icon's elements. The two labels fit around the icon's boxes:
  // its text box {66, 4, 330, 28} ends at 32, where Materials begins.
  ItemIcon::AddElements(*row, {{10, 8, 44, 44}, {400, 32, 104, 24}, {66, 4, 330, 28}, 18, 21, engine::HAlign::Left});
  kit::Label(*row, "Level", {400, 4, 104, 28}, "", 17, kit::kTextDim, engine::HAlign::Right).wrap = false;
  kit::Label(*row, "Materials", {66, 32, 330, 24}, "", 16, kit::kTextDim, engine::HAlign::Left).wrap = false;
  linha::AddRunningMark(*row);
  row->AddComponent<SetRefining>().refiningDescricao =
      descricao::Template("RefinarDescriptionPanel", descricao::kRefinar);
  auto& refining = s.list->AddComponent<CreateRefining>();
  refining.itens = row;

  // While nothing can be refined the list says how to get something to refine.
  engine::Text& empty = kit::Label(*s.list->Parent(), "RefiningEmptyText", {20, 90, 484, 80}, "", 19, kit::kTextDim);
  ctx.labels.Bind(empty, LabelIndex::NothingToRefine);
  // This text hangs on the list's parent, the frame, so the vertical list does not lay it out as
  // one of its rows.
  refining.emptyText = empty.Object();
}
