/*
 * Edits a definition through nested modal dialogs, each of which loads its controls from an
 * object, checks them when closed with OK and writes them back. The pack frame is shared: the
 * definition dialog uses it for the default pack, the rule dialog for the rule's own. The rules
 * dialog works on a copy of the rule list, and its list frame opens the rule dialog for one item
 * at a time. The pack on show in the definition dialog is handed down through these levels, so
 * that a new rule starts from it.
 */
#include "accounting/balances/ui/TBLDefDlgs.h"

#include "accounting/balances/ui/MLBalContentFrame.h"
#include "accounting/balances/ui/TBLDef.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

VIVUR_DEFINE_CLASS(TTBLCnvPackFrame, TFrame, nullptr, [](TClassBuilder<TTBLCnvPackFrame>& b) {
  b.Method("cb_AccAppChange", &TTBLCnvPackFrame::cb_AccAppChange);
  b.Method("cb_DetsAppChange", &TTBLCnvPackFrame::cb_DetsAppChange);
})
VIVUR_DEFINE_CLASS(TTBLRuleDlg, TForm, CreatableFactory<TTBLRuleDlg>(), [](TClassBuilder<TTBLRuleDlg>& b) {
  b.Method("FormCloseQuery", &TTBLRuleDlg::FormCloseQuery);
})
VIVUR_DEFINE_CLASS(TTBLRulesFrame, TLocalCDSFrame, nullptr, [](TClassBuilder<TTBLRulesFrame>&) {})
VIVUR_DEFINE_CLASS(TTBLRulesDlg, TForm, CreatableFactory<TTBLRulesDlg>(), [](TClassBuilder<TTBLRulesDlg>&) {})
VIVUR_DEFINE_CLASS(TTBLDefDlg, TForm, CreatableFactory<TTBLDefDlg>(), [](TClassBuilder<TTBLDefDlg>& b) {
  b.Method("btn_RulesClick", &TTBLDefDlg::btn_RulesClick);
  b.Method("FormCloseQuery", &TTBLDefDlg::FormCloseQuery);
})

namespace {

// Row 0 gives "Acc" and row 3 "Det3"; the control names are built from this, such as cb_Det3App
// and edt_Det3Level.
QString tddRowName(int row) { return row == 0 ? QStringLiteral("Acc") : QStringLiteral("Det%1").arg(row); }
QString tddRowCaption(int row) { return row == 0 ? u("حساب") : u("تفصيلي %1").arg(row); }
// The item of "يک سطح خاص": the account has "کل" before it.
int levelItem(int row) { return row == 0 ? int(taaLevel) : int(tdaLevel); }

constexpr int kPackWidth = 440, kPackHeight = 214;

}  // namespace

// ---- TTBLCnvPackFrame ----

TTBLCnvPackFrame::TTBLCnvPackFrame(TComponent* owner) : TFrame(owner) {
  SetBounds(0, 0, kPackWidth, kPackHeight);
  msg_TBLApp = PlaceCaptioned<TLabel>(this, this, "msg_TBLApp", "اخذ تراز از", 240, 4, 110);
  msg_TBLLevel = PlaceCaptioned<TLabel>(this, this, "msg_TBLLevel", "سطح", 170, 4, 60);
  for (int row = 0; row < 6; ++row) {
    // Rows are 30 apart: row 5 starts at 28 + 5 * 30 = 178 and its 24 high edits end at 202,
    // inside the frame's height of 214. Another row would not fit.
    const int top = 28 + row * 30;
    lbl_App[size_t(row)] =
        PlaceControl<TLabel>(this, this, QStringLiteral("lbl_%1App").arg(tddRowName(row)), 360, top + 3, 70, 20);
    lbl_App[size_t(row)]->SetCaption(tddRowCaption(row));
    auto* cb = PlaceControl<TComboBox>(this, this, QStringLiteral("cb_%1App").arg(tddRowName(row)), 240, top, 115, 24);
    cb->SetStyle(csDropDownList);
    // The item index is stored in the pack as it is, so the items must stand in the order of
    // TTBLAccApp for the account and of TTBLDetApp for the details. The details have no "کل",
    // which is why their chosen-level item is 1 while the account's is 2.
    if (row == 0) {
      for (const char* item : {"عملياتي", "کل", "يک سطح خاص", "انجام نشود"})
        cb->Items()->Add(u(item));
      cb->OnChange = [this](TObject* s) { cb_AccAppChange(s); };
    } else {
      for (const char* item : {"عملياتي", "يک سطح خاص", "انجام نشود"})
        cb->Items()->Add(u(item));
      cb->OnChange = [this](TObject* s) { cb_DetsAppChange(s); };
    }
    cb_App[size_t(row)] = cb;
    auto* level =
        PlaceControl<TZfdNumEdit>(this, this, QStringLiteral("edt_%1Level").arg(tddRowName(row)), 170, top, 60, 24);
    level->SetMaxLength(5);
    edt_Level[size_t(row)] = level;
    lbl_IPL[size_t(row)] =
        PlaceControl<TLabel>(this, this, QStringLiteral("lbl_%1IPL").arg(tddRowName(row)), 10, top + 3, 150, 20);
    lbl_IPL[size_t(row)]->SetCaption(u("يا عملياتي سطوح قبل"));
  }
  // Until a pack is loaded: the account and detail 1 as booked, the rest left out.
  LoadPack(nullptr);
}

void TTBLCnvPackFrame::LoadPack(const TTBLCnvPack* pack) {
  const TTBLCnvPack defaults;
  if (!pack)
    pack = &defaults;
  for (int row = 0; row < 6; ++row) {
    // The account's choice is only a starting value: for rows 1 to 5 GetDetChoice overwrites it
    // with that detail level's choice.
    TTBLChoice c = pack->GetAccChoice();
    if (row > 0)
      pack->GetDetChoice(row, c);
    cb_App[size_t(row)]->SetItemIndex(c.App);
    edt_Level[size_t(row)]->SetAsInteger(c.Level);
    cb_App[size_t(row)]->SetEnabled(true);
    // Called directly, so the level edit is right whether or not setting the item index from code
    // raises OnChange.
    enableLevel(row);
  }
}

void TTBLCnvPackFrame::CheckInput() const {
  for (int row = 0; row < 6; ++row) {
    // A level counts only where the part is taken at a chosen level. In the other rows the
    // disabled edit may hold any number without blocking OK.
    if (cb_App[size_t(row)]->ItemIndex() != levelItem(row))
      continue;
    const int level = edt_Level[size_t(row)]->GetAsInteger();
    if (level < 1 || level > TBLMaxLevel)
      throw Exception(Format(u(STBLLevelRange), {lbl_App[size_t(row)]->Caption()}));
  }
}

// Writes the rows as they stand, with no range check, and keeps the level also where it is not in
// use. A caller that needs valid levels runs CheckInput first.
void TTBLCnvPackFrame::SavePack(TTBLCnvPack* pack) const {
  pack->AccApp = cb_App[0]->ItemIndex();
  pack->AccLevel = edt_Level[0]->GetAsInteger();
  for (int n = 1; n <= TBLDetCount; ++n)
    pack->SetDetChoice(n, {cb_App[size_t(n)]->ItemIndex(), edt_Level[size_t(n)]->GetAsInteger()});
}

void TTBLCnvPackFrame::enableLevel(int row) {
  const bool chosen = cb_App[size_t(row)]->ItemIndex() == levelItem(row);
  edt_Level[size_t(row)]->SetEnabled(chosen);
  lbl_IPL[size_t(row)]->SetEnabled(chosen);
}

void TTBLCnvPackFrame::cb_AccAppChange(TObject*) { enableLevel(0); }

// One handler serves the five detail combos; the row is found by comparing the sender with each of
// them. The account's combo has its own handler and is not looked for here.
void TTBLCnvPackFrame::cb_DetsAppChange(TObject* Sender) {
  for (int row = 1; row < 6; ++row)
    if (Sender == cb_App[size_t(row)])
      enableLevel(row);
}

// ---- TTBLRuleDlg ----

void TTBLRuleDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 460, height = 470;
  SetDialogFrame(this, width, height);
  SetCaption(u("تعريف يک قانون تراز آزمايشي"));
  Codes = MakeControl<TBaseLBalContentFrame>(this, this, QStringLiteral("Codes"));
  Codes->SetBounds(0, 0, 460, 212);
  // A rule has no remainder choice of its own.
  Codes->cb_HideNoRems->SetVisible(false);
  PackFrame = MakeControl<TTBLCnvPackFrame>(this, this, QStringLiteral("PackFrame"));
  // The code grid ends at 212 and the pack frame takes 214 to 428, which leaves the last 42 of the
  // height of 470 for the buttons.
  PackFrame->SetBounds(10, 214, kPackWidth, kPackHeight);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  btn_OK->SetCaption(u("تصویب"));
  SetActiveControl(Codes->StCodes[0]);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TTBLRuleDlg::LoadRule(const TTBLRule* rule) {
  // In the code grid index 0 is the account and 1 to 5 are the detail levels, the same numbering
  // as the pack frame's rows. SaveRule must read the cells back by the same indices.
  Codes->StCodes[0]->SetCode(rule->AccStCode);
  Codes->EndCodes[0]->SetCode(rule->AccEndCode);
  Codes->CodePats[0]->SetCode(rule->AccCodePat);
  for (int n = 1; n <= TBLDetCount; ++n) {
    Codes->StCodes[size_t(n)]->SetCode(rule->GetDetStCode(n));
    Codes->EndCodes[size_t(n)]->SetCode(rule->GetDetEndCode(n));
    Codes->CodePats[size_t(n)]->SetCode(rule->GetDetCodePat(n));
  }
  PackFrame->LoadPack(rule->CnvPack());
}

// Reads the controls only and leaves the rule alone, so a refused input can be corrected with
// nothing half written.
void TTBLRuleDlg::CheckInput() const {
  Codes->Validate();
  PackFrame->CheckInput();
}

void TTBLRuleDlg::SaveRule(TTBLRule* rule) const {
  rule->AccStCode = Codes->StCodes[0]->GetCode();
  rule->AccEndCode = Codes->EndCodes[0]->GetCode();
  rule->AccCodePat = Codes->CodePats[0]->GetCode();
  for (int n = 1; n <= TBLDetCount; ++n)
    rule->SetDetCodes(n, Codes->StCodes[size_t(n)]->GetCode(), Codes->EndCodes[size_t(n)]->GetCode(),
                      Codes->CodePats[size_t(n)]->GetCode());
  PackFrame->SavePack(rule->CnvPack());
}

void TTBLRuleDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // The check belongs to OK alone. On any other result CanClose stays as it came in, so a dialog
  // with wrong input can still be cancelled.
  if (ModalResult() == mrOk)
    CanClose = RunDialogCheck([this] { CheckInput(); });
}

int TTBLRuleDlg::Execute(TTBLRule* rule) {
  return RunDialog<TTBLRuleDlg>([&](TTBLRuleDlg* d) { d->LoadRule(rule); }, [&](TTBLRuleDlg* d) { d->SaveRule(rule); })
             ? mrOk
             : mrCancel;
}

// ---- TTBLRulesFrame ----

void TTBLRulesFrame::AfterConstruction() {
  TLocalCDSFrame::AfterConstruction();
  lbl_Local->SetCaption(u("قوانين تراز آزمايشي"));
  // These buttons belong to a list that is opened and saved by itself. Here the rules come from
  // the dialog and go back through it, so the buttons are hidden where they exist.
  for (TToolButton* b : {btn_New, btn_SaveAs, btn_Open, btn_Save, btn_Sep2})
    if (b)
      b->SetVisible(false);
  // The field names are repeated in the columns below and in ItemToRecord, so a renamed field must
  // change in the three places.
  SetLocalFields({{QStringLiteral("fld_Order"), TFieldType::ftInteger, 0},
                  {QStringLiteral("fld_Conds"), TFieldType::ftWideString, 255},
                  {QStringLiteral("fld_Contents"), TFieldType::ftWideString, 255}});
  AddListColumns({{"fld_Order", "رديف", 40}, {"fld_Conds", "شرايط", 260}, {"fld_Contents", "محتوي", 260}});
  const std::pair<TToolButton*, const char*> hints[] = {
      {btn_Add, "افزودن قانون در انتها"},        {btn_Insert, "افزودن قانون در محل مکاننما"},
      {btn_Edit, "اصلاح قانون تحت مکاننما"},     {btn_Delete, "حذف قانون تحت مکاننما"},
      {btn_Copy, "کپي قانون تحت مکاننما"},       {btn_MoveUp, "انتقال قانون به بالا"},
      {btn_MoveDown, "انتقال قانون به پايين"}};
  for (const auto& [b, hint] : hints)
    b->SetHint(u(hint));
}

void TTBLRulesFrame::SetRules(TTBLRules* rules, const TTBLCnvPack* currentPack) {
  // Set before the collection is loaded, since EditItem reads it for new rules. The pointer is
  // kept, not the pack's values, so the pack must live as long as this frame can edit.
  CurrentPack = currentPack;
  LoadCollection(rules);
}

void TTBLRulesFrame::ItemToRecord(TCollectionItem* item) {
  auto* rule = static_cast<TTBLRule*>(item);
  // Index counts from 0 and the list from 1: the first rule, which is also the first one tried,
  // shows as 1.
  LocalCDS()->FieldByName(QStringLiteral("fld_Order"))->SetAsInteger(rule->Index() + 1);
  LocalCDS()->FieldByName(QStringLiteral("fld_Conds"))->SetAsString(rule->GetCondText());
  LocalCDS()->FieldByName(QStringLiteral("fld_Contents"))->SetAsString(rule->GetContentText());
}

// New items are told from old ones by the counts: with 3 records shown and 4 items in the
// collection the item is new and gets the current pack, while with 4 and 4 it keeps its own. The
// test therefore depends on the record being added after this call. The modal result is handed
// back to the list.
int TTBLRulesFrame::EditItem(TCollectionItem* item, int, int) {
  auto* rule = static_cast<TTBLRule*>(item);
  // An item the list does not show yet has just been added or inserted: it
  // starts from the definition's pack as the dialog shows it.
  if (LocalCDS()->RecordCount() != Collection->Count() && CurrentPack)
    rule->CnvPack()->Assign(CurrentPack);
  return TTBLRuleDlg::Execute(rule);
}

// ---- TTBLRulesDlg ----

TTBLRulesDlg::~TTBLRulesDlg() { delete Rules; }

void TTBLRulesDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 620, height = 380;
  // The working copy has no owner, so the destructor deletes it. It has to exist before LoadRules,
  // which assigns into it.
  Rules = new TTBLRules(nullptr);
  SetDialogFrame(this, width, height);
  SetCaption(u("تعريف قوانين يک تراز آزمايشي"));
  RulesFrame = MakeControl<TTBLRulesFrame>(this, this, QStringLiteral("RulesFrame"));
  RulesFrame->SetBounds(0, 0, width, height - 48);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  SetActiveControl(RulesFrame->dbg_ExprVars);
}

void TTBLRulesDlg::LoadRules(const TTBLRules* rules, const TTBLCnvPack* pack) {
  // Copied first and shown second: the frame gets the dialog's own list, so adding, moving or
  // deleting rules does not touch the caller's until SaveRules.
  Rules->Assign(rules);
  RulesFrame->SetRules(Rules, pack);
}

// Replaces the whole list, order included, which matters because the first matching rule wins.
void TTBLRulesDlg::SaveRules(TTBLRules* rules) const { rules->Assign(Rules); }

bool TTBLRulesDlg::Execute(TTBLRules* rules, const TTBLCnvPack* currentPack) {
  return RunDialog<TTBLRulesDlg>([&](TTBLRulesDlg* d) { d->LoadRules(rules, currentPack); },
                                 [&](TTBLRulesDlg* d) { d->SaveRules(rules); });
}

// ---- TTBLDefDlg ----

void TTBLDefDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 460, height = 330;
  SetDialogFrame(this, width, height);
  SetCaption(u("تعريف يک تراز آزمايشي جامع"));
  lbl_DefName = PlaceCaptioned<TLabel>(this, this, "lbl_DefName", "نام تعريف تراز آزمايشي", 300, 14, 150);
  edt_DefName = PlaceControl<TEdit>(this, this, "edt_DefName", 10, 12, 280, 24);
  PackFrame = MakeControl<TTBLCnvPackFrame>(this, this, QStringLiteral("PackFrame"));
  PackFrame->SetBounds(10, 44, kPackWidth, kPackHeight);
  btn_Rules = PlaceControl<TButton>(this, this, "btn_Rules", 10, height - 38, 200, 28);
  btn_Rules->SetCaption(u("تعریف قوانين تراز آزمايشي"));
  btn_Rules->OnClick = [this](TObject* s) { btn_RulesClick(s); };
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  btn_OK->SetCaption(u("تصویب"));
  SetActiveControl(edt_DefName);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TTBLDefDlg::LoadDef(TTBLDef* def) {
  // Kept for the life of the dialog, not copied: SaveDef and btn_RulesClick both write into this
  // object, so it must outlive the dialog.
  Def = def;
  edt_DefName->SetText(def->DefName);
  PackFrame->LoadPack(def->CnvPack());
}

void TTBLDefDlg::CheckInput() const {
  // A name of blanks alone counts as none. The trimming serves this test only; SaveDef stores the
  // text as typed.
  if (edt_DefName->GetText().trimmed().isEmpty())
    throw Exception(u(STBLDefNoName));
  PackFrame->CheckInput();
}

void TTBLDefDlg::SaveDef() {
  Def->DefName = edt_DefName->GetText();
  PackFrame->SavePack(Def->CnvPack());
}

void TTBLDefDlg::btn_RulesClick(TObject*) {
  // A local pack is enough, as the rules dialog is modal and is gone before this method returns.
  // It is filled without a check, so a chosen level of 0 can reach a new rule's pack; the rule
  // dialog then refuses OK until the level is between 1 and 20.
  TTBLCnvPack shown;
  PackFrame->SavePack(&shown);
  // Accepted rules go into the definition at once. SaveDef later writes just the name and the
  // default pack.
  TTBLRulesDlg::Execute(Def->Rules(), &shown);
}

void TTBLDefDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() == mrOk)
    CanClose = RunDialogCheck([this] { CheckInput(); });
}

// The second callback needs no capture, because the dialog remembers the definition from LoadDef.
bool TTBLDefDlg::Execute(TTBLDef* def) {
  return RunDialog<TTBLDefDlg>([&](TTBLDefDlg* d) { d->LoadDef(def); }, [](TTBLDefDlg* d) { d->SaveDef(); });
}
