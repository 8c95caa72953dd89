/*
 * Builds the description panel, swaps it into the scene and writes its texts. The parts are tied
 * together by object names alone: Template names each text from the two prefixes in Nomes, and
 * Fill later finds the texts by the same names, so a suffix changed in one must be changed in the
 * other. Template leaves the texts empty, and a panel shows words only after Fill.
 */
#include "game/crafting/Descricao.h"

#include <cstdio>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/UiTranslator.h"
#include "game/views/SceneKit.h"

namespace descricao {

namespace {
constexpr engine::Color kShort{0.98f, 0.45f, 0.40f, 1};

// One-line text, left empty for Fill; it is returned so that the caller can set it bold.
engine::Text& label(engine::SceneObject& panel, const std::string& name, engine::Rect box, float size,
                    engine::Color color) {
  engine::Text& t = kit::Label(panel, name, box, "", size, color, engine::HAlign::Left);
  t.wrap = false;
  return t;
}
}  // namespace

std::shared_ptr<engine::SceneObject> Template(const std::string& templateName, const Nomes& n) {
  auto panel = engine::SceneObject::Create(templateName);
  panel->AddComponent<engine::UiRect>().Fill();
  auto& bg = panel->AddComponent<engine::Image>();
  bg.color = kit::kPanel;
  bg.cornerRadius = 12;
  const std::string& p = n.prefix;
  const std::string& c = n.captionPrefix;
  label(*panel, p + "Name", {14, 6, 492, 30}, 24, kit::kAccent).bold = true;
  // Left column: level, experience, gold, time; right column: the materials.
  const float capW = 118, valX = 14 + capW, valW = 130;
  // Each pair is a caption suffix and its value suffix. They differ in places: CoinsText captions
  // Gold and TempoText captions Time.
  const char* rows[][2] = {{"LevelText", "Level"}, {"ExpText", "Exp"}, {"CoinsText", "Gold"}, {"TempoText", "Time"}};
  for (int i = 0; i < 4; ++i) {
    // The rows start at 40, 67, 94 and 121. With a height of 25 the last ends at 146, just above
    // the missing-materials text at 150.
    const float y = 40 + static_cast<float>(i) * 27;
    label(*panel, c + rows[i][0], {14, y, capW, 25}, 18, kit::kTextDim);
    label(*panel, p + rows[i][1], {valX, y, valW, 25}, 19, kit::kText).bold = true;
  }
  label(*panel, c + "ReqText", {270, 40, 236, 25}, 18, kit::kTextDim);
  // The box runs from 64 to 150, so it meets the missing-materials text without overlapping it.
  engine::Text& req = kit::Label(*panel, p + "Req", {270, 64, 236, 86}, "", 17, kit::kText, engine::HAlign::Left);
  req.vAlign = engine::VAlign::Top;
  // Two lines at most: the panel ends below it.
  kit::Label(*panel, p + "Missing", {14, 150, 492, 36}, "", 15, kShort, engine::HAlign::Left).vAlign =
      engine::VAlign::Top;
  return panel;
}

engine::SceneObject* Replace(engine::World& world, const engine::SceneObject& tmpl, const std::string& mainPanelName) {
  engine::SceneObject* main = world.Find(mainPanelName);
  // Checked before anything is destroyed or made; Pick takes the null as nothing to fill.
  if (!main) return nullptr;
  // Every copy shown before goes, also one made earlier in this same frame.
  const std::string shown = tmpl.Name() + "(Clone)";
  for (size_t i = 0; i < main->ChildCount(); ++i)
    if (engine::SceneObject* o = main->Child(i); o->Name() == shown) world.Destroy(*o);
  return &world.Instantiate(tmpl, main);
}

// Texts whose name is not a key keep what they had, and keys without a text in the panel are
// ignored.
void Fill(engine::SceneObject& panel, const std::map<std::string, std::string>& texts) {
  for (engine::TextBase* t : panel.GetComponentsInTree<engine::TextBase>())
    if (auto it = texts.find(t->Object().Name()); it != texts.end()) t->text = it->second;
}

void Fill(engine::SceneObject& panel, const Nomes& nomes, const Valores& valores) {
  // Either translator may be absent: the three message captions then turn empty, while level and
  // experience fall back to English words.
  const MessagesTranslator* m = MessagesTranslator::instance.Get();
  const UiTranslator* t = UiTranslator::translator.Get();
  const std::string& p = nomes.prefix;
  const std::string& c = nomes.captionPrefix;
  Fill(panel, {
                  {p + "Name", valores.name},
                  {p + "Level", valores.level},
                  {p + "Exp", valores.exp},
                  {p + "Gold", valores.gold},
                  {p + "Time", valores.time},
                  {p + "Req", valores.req},
                  {c + "CoinsText", m ? m->GetMessage(30) : ""},
                  {c + "TempoText", m ? m->GetMessage(31) : ""},
                  {c + "ReqText", m ? m->GetMessage(32) : ""},
                  {c + "LevelText", t ? t->GetMessage(LabelIndex::Level) : "Level"},
                  {c + "ExpText", t ? t->GetMessage(LabelIndex::Experience) : "Exp"},
                  {p + "Missing", valores.missing},
              });
}

std::string Tempo(float seconds) {
  char buf[32];
  // Seven digits hide the float's rounding noise: 0.1f gives "0.1" and not 0.10000000149.
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(seconds));
  std::string s = buf;
  // Cut, not rounded: 12.34567 becomes "12.34" and 59.9999 becomes "59.99", while 8 stays "8".
  if (s.size() > 5) s.resize(5);
  return s;
}

}  // namespace descricao
