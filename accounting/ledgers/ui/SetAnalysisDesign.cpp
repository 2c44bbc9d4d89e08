/*
 * Lets a designer attach conditions to a column placed in either set analysis, and opens the
 * dialogs where this is done. A definition dialog adds the conditions page to a bound control's
 * page list and names the page classes to build; when a field is loaded or chosen, the content
 * page looks the conditions page up through the shared editor and turns it on or off. Whether the
 * kind combo is enabled serves as that on/off state, and both loading and saving the XML obey it.
 * One boolean, true for the detail-set report, picks captions, codes, attribute names and classes
 * throughout. The data module must exist before a dialog is built, because the constructors take
 * their data definition from it.
 */
#include "accounting/ledgers/ui/SetAnalysisDesign.h"

#include "accounting/accounts/ui/DetListDlg.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/accounts/ui/SingleTagColCondFrame.h"
#include "accounting/ledgers/ui/SetAnalysisDD_DM.h"
#include "accounting/ledgers/ui/SetAnalysisMDRep.h"
#include "accounting/ledgers/ui/SetAnalysisParams.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdFieldGrid.h"
#include "controls/ZfdLabel.h"
#include "core/DataDef.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdExprVars.h"
#include "report/ui/ZpdFieldGrid.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdMemoVars.h"
#include "report/ui/ZpdMetaData.h"
#include "ui/framework/DialogBuild.h"
#include "ui/main/DefKinds.h"

// The second argument repeats the C++ base class, so the run-time class chain has to be kept in
// step with the header. Each detail-set class descends from its account-set twin, except for the
// two code frames, which are siblings under TceSetAnalysisCodeFrame.
VIVUR_DEFINE_CLASS(TceSetAnalysisCodeFrame, TceFrame, nullptr, [](TClassBuilder<TceSetAnalysisCodeFrame>&) {})
VIVUR_DEFINE_CLASS(TceAccSetDetCodeFrame, TceSetAnalysisCodeFrame, nullptr, [](TClassBuilder<TceAccSetDetCodeFrame>&) {})
VIVUR_DEFINE_CLASS(TceDetSetAccCodeFrame, TceSetAnalysisCodeFrame, nullptr, [](TClassBuilder<TceDetSetAccCodeFrame>&) {})
VIVUR_DEFINE_CLASS(TceAccSetDetContentFrame, TceContentFrame, nullptr, [](TClassBuilder<TceAccSetDetContentFrame>&) {})
VIVUR_DEFINE_CLASS(TceDetSetAccContentFrame, TceAccSetDetContentFrame, nullptr,
                   [](TClassBuilder<TceDetSetAccContentFrame>&) {})
VIVUR_DEFINE_CLASS(TpceAccSetDetContentFrame, TpceContentFrame, nullptr, [](TClassBuilder<TpceAccSetDetContentFrame>&) {})
VIVUR_DEFINE_CLASS(TpceDetSetAccContentFrame, TpceAccSetDetContentFrame, nullptr,
                   [](TClassBuilder<TpceDetSetAccContentFrame>&) {})
VIVUR_DEFINE_CLASS(TpceAccSetDetExprFrame, TpceExprFrame, nullptr, [](TClassBuilder<TpceAccSetDetExprFrame>&) {})
VIVUR_DEFINE_CLASS(TpceDetSetAccExprFrame, TpceAccSetDetExprFrame, nullptr, [](TClassBuilder<TpceDetSetAccExprFrame>&) {})
VIVUR_DEFINE_CLASS(TpceAccSetDetExprVarFrame, TpceExprVarFrame, nullptr,
                   [](TClassBuilder<TpceAccSetDetExprVarFrame>&) {})
VIVUR_DEFINE_CLASS(TpceDetSetAccExprVarFrame, TpceAccSetDetExprVarFrame, nullptr,
                   [](TClassBuilder<TpceDetSetAccExprVarFrame>&) {})
VIVUR_DEFINE_CLASS(TmdceAccSetDetCellContentFrame, TmdceCellContentFrame, nullptr,
                   [](TClassBuilder<TmdceAccSetDetCellContentFrame>&) {})
VIVUR_DEFINE_CLASS(TmdceDetSetAccCellContentFrame, TmdceAccSetDetCellContentFrame, nullptr,
                   [](TClassBuilder<TmdceDetSetAccCellContentFrame>&) {})
VIVUR_DEFINE_CLASS(TAccSetDetZfdDefDlg, TZfdDefDlg, nullptr, [](TClassBuilder<TAccSetDetZfdDefDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetAccZfdDefDlg, TAccSetDetZfdDefDlg, nullptr, [](TClassBuilder<TDetSetAccZfdDefDlg>&) {})
VIVUR_DEFINE_CLASS(TAccSetDetZpdDefDlg, TZpdDefDlg, nullptr, [](TClassBuilder<TAccSetDetZpdDefDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetAccZpdDefDlg, TAccSetDetZpdDefDlg, nullptr, [](TClassBuilder<TDetSetAccZpdDefDlg>&) {})
VIVUR_DEFINE_CLASS(TAccSetDetMDDefDlg, TMDDefDlg, nullptr, [](TClassBuilder<TAccSetDetMDDefDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetAccMDDefDlg, TAccSetDetMDDefDlg, nullptr, [](TClassBuilder<TDetSetAccMDDefDlg>&) {})

namespace {

constexpr char SCondsCaption[] = "شرايط";

// The user's wildcards to the stored ones and back.
QString toStored(QString s) { return s.replace(QLatin1Char('*'), QLatin1Char('%')).replace(QLatin1Char('?'), QLatin1Char('_')); }
// The inverse used when loading: a stored "12%_" is shown as "12*?", and saving it unchanged gives
// "12%_" again.
QString toShown(QString s) { return s.replace(QLatin1Char('%'), QLatin1Char('*')).replace(QLatin1Char('_'), QLatin1Char('?')); }

// Recurses only into windowed controls, since others have no children. Each control's own flag is
// set, so enabling overwrites whatever finer state was there before; SetConditionsEnabled restores
// that state afterwards.
void enableTree(TControl* c, bool enabled) {
  c->SetEnabled(enabled);
  if (auto* w = dynamic_cast<TWinControl*>(c))
    for (int i = 0; i < w->ControlCount(); ++i)
      enableTree(w->Controls(i), enabled);
}

int condPage(bool detailSet) { return detailSet ? DetSetAccCondPage : AccSetDetCondPage; }

// Switches the editor's conditions page, when it holds one.
void switchConditions(TCompEditDlg* editor, bool enabled) {
  // An editor without a conditions page is normal, for instance when the component cannot show a
  // field, and the call then does nothing. The content pages can therefore call this
  // unconditionally.
  if (TceSetAnalysisCodeFrame* page = FindSetAnalysisCodePage(editor))
    page->SetConditionsEnabled(enabled);
}

// Runs `after` once the combo's own change handler has run.
void afterChange(TComboBox* combo, std::function<void()> after) {
  // The capture copies the current handler before the assignment replaces it, so the handler must
  // already be installed when this is called. The old handler runs first because `after` reads the
  // combos and the selected field, which that handler may change.
  combo->OnChange = [own = combo->OnChange, after = std::move(after)](TObject* sender) {
    if (own)
      own(sender);
    after();
  };
}

// The print components that show a field and so take the conditions page.
bool zpdTakesConditions(TPersistent* c) {
  // The name test matches that exact class, while the casts also accept descendants. A null
  // component fails every test and gives false.
  return (c && c->ClassName() == QLatin1String("TZpdDBText")) || dynamic_cast<TZpdExpr*>(c) ||
         dynamic_cast<TZpdExprVar*>(c) || dynamic_cast<TZpdMemoVar*>(c) || dynamic_cast<TZPFGField*>(c);
}

// The column-set counterpart of zpdTakesConditions: cells take the place of texts and expressions,
// and variables are treated alike. Null gives false here too.
bool mdTakesConditions(TPersistent* c) {
  return dynamic_cast<TZpdCell*>(c) || dynamic_cast<TZpdExprVar*>(c) || dynamic_cast<TZpdMemoVar*>(c);
}

// A bound control's pages with the conditions second.
void insertCondPage(std::vector<int>& ids, bool detailSet) {
  // An empty list stays empty: there is no first page to follow, and begin() + 1 would be invalid.
  // Otherwise the page goes straight after the first one, so {1, 5} becomes {1, 101, 5} for the
  // account-set report.
  if (!ids.empty())
    ids.insert(ids.begin() + 1, condPage(detailSet));
}

// Returns the concrete twins and not their common base, because they have the two-argument
// constructor of an editor page and fix the report flag themselves.
const TClassInfo& codeFrameClass(bool detailSet) {
  return detailSet ? TceDetSetAccCodeFrame::StaticClassInfo() : TceAccSetDetCodeFrame::StaticClassInfo();
}

// Runs inside the constructors' base initialisers, so a missing data module stops a dialog before
// any part of it is built.
TDataDef* dataDefOf(bool detailSet) {
  TSetAnalysisDD_DM& m = SetAnalysisDD();
  return detailSet ? m.dd_DetSetAcc : m.dd_AccSetDet;
}

// The flag is captured by value, so the factory stays valid after the dialog constructor that
// asked for it has returned.
TPrnTemplateFactory templateOf(bool detailSet) {
  return [detailSet](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TSetAnalysisPrnTmpl>(owner, detailSet, dataDef);
  };
}

}  // namespace

// ---- the conditions page ----

TceSetAnalysisCodeFrame::TceSetAnalysisCodeFrame(TComponent* owner, TCompEditDlg* editor, bool detailSet)
    : TceFrame(owner, editor), DetailSet(detailSet) {
  SetBounds(0, 0, 520, 380);
  pc_Conds = PlaceControl<TPageControl>(this, this, "pc_Conds", 0, 0, 520, 380);
  pc_Conds->SetAlign(alClient);
  ts_Codes = Create<TTabSheet>(this);
  ts_Codes->SetName(QStringLiteral("ts_Codes"));
  ts_Codes->SetPageControl(pc_Conds);
  ts_Codes->SetCaption(u(detailSet ? "حساب (و تفصیلی)" : "تفصیلی (و حساب)"));
  ts_Tags = Create<TTabSheet>(this);
  ts_Tags->SetName(QStringLiteral("ts_Tags"));
  ts_Tags->SetPageControl(pc_Conds);
  ts_Tags->SetCaption(u("برچسبها"));
  const char* one = detailSet ? "کد حساب" : "کد تفصيلي";
  // Labels start at 380, to the right of the edits, which span 170 to 370. Each label sits 2 below
  // the top of its edit, and rows are 40 apart: 12 and 10, then 52 and 50.
  auto labelAt = [this](const char* name, const char* caption, int top) {
    return PlaceCaptioned<TLabel>(this, ts_Codes, name, caption, 380, top, 120);
  };
  // Codes and wildcards are typed left to right even though the captions around them are Persian.
  auto editAt = [this](const char* name, int top) {
    auto* e = PlaceControl<TZfdCodeEdit>(this, ts_Codes, name, 170, top, 200, 24);
    e->SetBiDiMode(bdLeftToRight);
    return e;
  };
  lbl_FieldKind = labelAt("lbl_FieldKind", "نوع فيلد", 12);
  cb_FieldKind = PlaceControl<TComboBox>(this, ts_Codes, "cb_FieldKind", 170, 10, 200, 24);
  cb_FieldKind->SetStyle(csDropDownList);
  // The order of these captions is a contract with KindOfItem and ItemOfKind, which translate
  // positions into stored kinds. Inserting or moving an entry means changing both methods, or
  // saved columns will load as another kind.
  const std::vector<const char*> kinds =
      detailSet ? std::vector<const char*>{"يک حساب", "يک محدوده حساب", "يک الگوي کد حساب", "تمام عمليات تفصيلي", "جمع سطر"}
                : std::vector<const char*>{"يک تفصيلي", "يک محدوده تفصيلي", "يک الگوي کد تفصيلي", "ساير عمليات داراي تفصيلي",
                                           "ساير عمليات فاقد تفصيلي", "تمام عمليات حساب", "جمع سطر"};
  for (const char* k : kinds)
    cb_FieldKind->Items()->Add(u(k));
  cb_FieldKind->OnChange = [this](TObject* s) { cb_FieldKindChange(s); };
  // Control names follow the code they hold, not the member that points to them. For example,
  // "zfdce_DetCodePattern" is edt_Pattern in the account-set report but edt_OtherPattern in the
  // detail-set one, so a lookup by name must take the report into account.
  lbl_Code = labelAt(detailSet ? "lbl_AccCode" : "lbl_DetCode", one, 52);
  edt_Code = editAt(detailSet ? "zfdce_AccCode" : "zfdce_DetCode", 50);
  lbl_StCode = labelAt(detailSet ? "lbl_StAccCode" : "lbl_StDetCode", detailSet ? "از کد حساب" : "از کد تفصيلي", 92);
  edt_StCode = editAt(detailSet ? "zfdce_StAccCode" : "zfdce_StDetCode", 90);
  lbl_EndCode = labelAt(detailSet ? "lbl_EndAccCode" : "lbl_EndDetCode", "تا", 132);
  edt_EndCode = editAt(detailSet ? "zfdce_EndAccCode" : "zfdce_EndDetCode", 130);
  lbl_Pattern =
      labelAt(detailSet ? "lbl_AccCodePattern" : "lbl_DetCodePattern", detailSet ? "الگوي کد حساب" : "الگوي کد تفصيلي", 172);
  edt_Pattern = editAt(detailSet ? "zfdce_AccCodePattern" : "zfdce_DetCodePattern", 170);
  lbl_OtherPattern = labelAt(detailSet ? "lbl_DetCodePattern" : "lbl_AccCodePattern",
                             detailSet ? "الگوي کد تفصيلي" : "الگوي کد حساب", 212);
  edt_OtherPattern = editAt(detailSet ? "zfdce_DetCodePattern" : "zfdce_AccCodePattern", 210);
  // The pickers: the report's members' kind for its codes, the other kind
  // for the other pattern.
  for (TZfdCodeEdit* e : {edt_Code, edt_StCode, edt_EndCode, edt_Pattern})
    AttachCodePicker(e, detailSet);
  AttachCodePicker(edt_OtherPattern, !detailSet);
  cb_SumLine = PlaceCaptioned<TCheckBox>(this, ts_Codes, "cb_SumLine", "مبلغ اين فيلد در جمع سطر تأثير داده شود", 100, 252,
                                         400);
  TagsFrame = MakeControl<TTagsColCondFrame>(this, ts_Tags, QStringLiteral("TagsFrame"));
  TagsFrame->SetAlign(alClient);
  pc_Conds->SetActivePage(ts_Codes);
  // The typed code through the tree dialog of its kind, as in the report
  // dialogs' code edits; the page has no level or kind combo to follow it.
  ResolveCode = [detailSet](const QString& code) {
    // Only the code is used after the call; the key and level are required by the dialogs'
    // signatures and are dropped here.
    int key = 0, level = 0;
    QString c = code;
    if (detailSet)
      TSelectAccByTreeDlg::ResolveAccCodeInCombo(nullptr, key, c, level);
    else
      TSelectDetByTreeDlg::ResolveDetCodeInCombo(nullptr, key, c, level);
    return c;
  };
  // The first kind is preselected and the handler called by hand, so that only the controls of
  // that kind start out enabled.
  cb_FieldKind->SetItemIndex(0);
  cb_FieldKindChange(nullptr);
}

// The account-set list has an entry for each stored kind, so position and kind are equal. The
// detail-set list is shorter: positions 0 to 3 are the kinds themselves, and position 4, the row
// total, becomes sfkLineSum. No selection or a position past the list gives -1.
int TceSetAnalysisCodeFrame::KindOfItem(int item) const {
  if (item < 0)
    return -1;
  if (DetailSet)
    return item == 4 ? int(sfkLineSum) : item <= 3 ? item : -1;
  return item <= int(sfkLineSum) ? item : -1;
}

// The exact inverse of KindOfItem. A kind that this report's list does not offer gives -1, which
// leaves the combo without a selection, and SaveToComponent then writes nothing.
int TceSetAnalysisCodeFrame::ItemOfKind(int kind) const {
  if (DetailSet)
    return kind == sfkLineSum ? 4 : kind >= 0 && kind <= 3 ? kind : -1;
  return kind >= 0 && kind <= sfkLineSum ? kind : -1;
}

void TceSetAnalysisCodeFrame::cb_FieldKindChange(TObject*) {
  // While the page is switched off, recalculating would turn single controls back on and break the
  // rule that a disabled page is disabled throughout.
  if (!cb_FieldKind->Enabled())
    return;
  const int kind = KindOfItem(cb_FieldKind->ItemIndex());
  auto on = [](TControl* a, TControl* b, bool v) {
    a->SetEnabled(v);
    b->SetEnabled(v);
  };
  // Each control follows the chosen kind alone. A code range, for example, enables the two range
  // ends, the other pattern and the check box, and disables the single code and its own pattern. A
  // row total disables all of these inputs. The tags tab is not touched, so tags can be set for
  // every kind.
  on(lbl_Code, edt_Code, kind == sfkOneCode);
  on(lbl_StCode, edt_StCode, kind == sfkCodeRange);
  lbl_EndCode->SetEnabled(kind == sfkCodeRange);
  edt_EndCode->SetEnabled(kind == sfkCodeRange);
  on(lbl_Pattern, edt_Pattern, kind == sfkCodePattern);
  on(lbl_OtherPattern, edt_OtherPattern, kind != sfkLineSum);
  cb_SumLine->SetEnabled(kind != sfkLineSum);
}

void TceSetAnalysisCodeFrame::SetConditionsEnabled(bool enabled) {
  // The order matters: the combo must be enabled first, or cb_FieldKindChange would return at
  // once. That call then switches off the inputs that the current kind does not use.
  enableTree(this, enabled);
  if (enabled)
    cb_FieldKindChange(nullptr);
}

void TceSetAnalysisCodeFrame::LoadFromComponent(TDOMDocument* document, TPersistent*) {
  // A page switched off for the current field ignores the document and keeps its controls as they
  // are. The same holds below for a document without a root and for one the parameters cannot
  // read.
  if (!cb_FieldKind->Enabled() || !document)
    return;
  const TDOMNode root = document->documentElement();
  if (root.isNull())
    return;
  TFieldParams p;
  if (!p.ReadFromXML(document->xml(), DetailSet))
    return;
  cb_FieldKind->SetItemIndex(ItemOfKind(p.FieldKind));
  // The report's own codes: details in the account-set report, accounts
  // in the detail-set one.
  const QString& pattern = DetailSet ? p.AccCodePattern : p.DetCodePattern;
  // "Other" means the code of the opposite sort: the account pattern in the account-set report,
  // the detail pattern in the detail-set one. SaveToComponent must choose the attribute names the
  // same way.
  const QString& other = DetailSet ? p.DetCodePattern : p.AccCodePattern;
  // Only the inputs that belong to the loaded kind are filled; the rest keep their text but end up
  // disabled by the handler call at the end.
  if (p.FieldKind == sfkOneCode)
    edt_Code->SetText(p.Code);
  if (p.FieldKind == sfkCodeRange) {
    edt_StCode->SetText(p.StCode);
    edt_EndCode->SetText(p.EndCode);
  }
  if (p.FieldKind == sfkCodePattern)
    edt_Pattern->SetText(toShown(pattern));
  if (p.FieldKind != sfkLineSum) {
    edt_OtherPattern->SetText(toShown(other));
    cb_SumLine->SetChecked(p.HasEffOnSumLine);
  }
  TagsFrame->WriteConds(p.TransTags.data(), p.AccTags.data());
  ts_Tags->SetTabVisible(true);
  // Run last, so that the enabled controls match the kind just loaded and not the one selected
  // before.
  cb_FieldKindChange(nullptr);
}

void TceSetAnalysisCodeFrame::SaveToComponent(TDOMDocument* document, TPersistent*) {
  // With the page off, the document is left exactly as it was handed in, so a field that takes no
  // conditions gets none from here.
  if (!cb_FieldKind->Enabled() || !document)
    return;
  const int kind = KindOfItem(cb_FieldKind->ItemIndex());
  if (kind < 0)
    return;
  // The resolved code is put back into the edit, so the user sees what is stored and the attribute
  // below takes the same text. Range ends and patterns are saved as typed, without this step.
  if (kind == sfkOneCode && ResolveCode)
    edt_Code->SetText(ResolveCode(edt_Code->GetText()));
  // The ends are compared as text, not as numbers: "10" to "10" passes, while "9" to "10" is
  // refused because "9" sorts after "1". The exception comes before the document is rewritten, so
  // a refused range leaves the stored conditions intact.
  if (kind == sfkCodeRange && edt_StCode->GetText() > edt_EndCode->GetText())
    throw Exception(u(DetailSet ? SDetSetAccRangeOrder : SAccSetDetRangeOrder));
  // Starts from an empty root, so no attribute of a previously saved kind survives. Changing from
  // a range to a single code thus drops XMLStCode and XMLEndCode.
  document->loadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><_VQXML/>"));
  const TDOMNode root = document->documentElement();
  root.setAttribute(QStringLiteral("XMLFieldKind"), kind);
  if (kind == sfkOneCode)
    root.setAttribute(QStringLiteral("XMLCode"), edt_Code->GetText());
  if (kind == sfkCodeRange) {
    root.setAttribute(QStringLiteral("XMLStCode"), edt_StCode->GetText());
    root.setAttribute(QStringLiteral("XMLEndCode"), edt_EndCode->GetText());
  }
  // The two attribute names trade roles between the reports, mirroring the choice made in
  // LoadFromComponent. Both patterns pass through toStored, so "12*" is written as "12%".
  const QString patternAttr = QString::fromLatin1(DetailSet ? "XMLAccCodePattern" : "XMLDetCodePattern");
  const QString otherAttr = QString::fromLatin1(DetailSet ? "XMLDetCodePattern" : "XMLAccCodePattern");
  if (kind == sfkCodePattern)
    root.setAttribute(patternAttr, toStored(edt_Pattern->GetText()));
  if (kind != sfkLineSum) {
    // An empty other pattern is left out altogether instead of being written as an empty
    // attribute, while the check box is written whether it is ticked or not.
    if (!edt_OtherPattern->GetText().isEmpty())
      root.setAttribute(otherAttr, toStored(edt_OtherPattern->GetText()));
    root.setAttribute(QStringLiteral("XMLHasEffOnSumLine"), cb_SumLine->Checked());
  }
  // Tags are saved for every kind, the row total included, in line with their tab staying enabled.
  TagsFrame->SaveToXML(root);
}

TceSetAnalysisCodeFrame* FindSetAnalysisCodePage(TCompEditDlg* editor) {
  if (!editor)
    return nullptr;
  // The cast to the common base finds either twin, and the first match wins. A page slot that
  // holds null fails the cast and is skipped.
  for (int i = 0; i < editor->GetPageCount(); ++i)
    if (auto* p = dynamic_cast<TceSetAnalysisCodeFrame*>(editor->GetPage(i)))
      return p;
  return nullptr;
}

bool IsSetAnalysisComponentField(const TDDField* field) {
  // No selected field counts as not being a component field, so clearing a selection also switches
  // the conditions off.
  return field && SetAnalysisComponentIndex(field->FieldName) >= 0;
}

// ---- the content pages ----

void TceAccSetDetContentFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  TceContentFrame::LoadFromComponent(document, component);
  // Must follow the inherited load, which is what selects the field. Going through the handler
  // also repeats the base page's own reaction to a field change before the conditions are
  // switched.
  cb_FieldNameChange(nullptr);
}

void TceAccSetDetContentFrame::cb_FieldNameChange(TObject* sender) {
  TceContentFrame::cb_FieldNameChange(sender);
  switchConditions(Editor, IsSetAnalysisComponentField(GetSelectedField()));
}

void TpceAccSetDetContentFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  TpceContentFrame::LoadFromComponent(document, component);
  // Unlike the form designer's page, this one switches the conditions directly, so the inherited
  // change handling is not run again after loading.
  switchConditions(Editor, IsSetAnalysisComponentField(GetSelectedField()));
}

void TpceAccSetDetContentFrame::cb_FieldNameChange(TObject* sender) {
  TpceContentFrame::cb_FieldNameChange(sender);
  switchConditions(Editor, IsSetAnalysisComponentField(GetSelectedField()));
}

TpceAccSetDetExprFrame::TpceAccSetDetExprFrame(TComponent* owner, TCompEditDlg* editor)
    : TpceExprFrame(owner, editor) {
  // The inherited constructor has finished by now, so the handlers it gave these combos are kept
  // and run before UpdateConditions.
  for (TComboBox* c : {cb_DataSetDef, cb_DesignKind, cb_FieldName})
    afterChange(c, [this] { UpdateConditions(); });
}

void TpceAccSetDetExprFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  TpceExprFrame::LoadFromComponent(document, component);
  UpdateConditions();
}

void TpceAccSetDetExprFrame::UpdateConditions() {
  const int kind = cb_DesignKind->ItemIndex();
  // The operation is tested as well as the field, because the field combo can still hold a
  // component field after the user has moved to a count or a free formula.
  switchConditions(Editor, kind != edkCount && kind != edkFree && IsSetAnalysisComponentField(FieldOfCombo(cb_FieldName)));
}

TpceAccSetDetExprVarFrame::TpceAccSetDetExprVarFrame(TComponent* owner, TCompEditDlg* editor)
    : TpceExprVarFrame(owner, editor) {
  for (TComboBox* c : {cb_DataSetDef, cb_FieldName})
    afterChange(c, [this] { UpdateConditions(); });
}

void TpceAccSetDetExprVarFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  TpceExprVarFrame::LoadFromComponent(document, component);
  UpdateConditions();
}

void TpceAccSetDetExprVarFrame::UpdateConditions() {
  // Position 0 is the fixed value and -1 is no selection, so only positions from 1 up name a
  // dataset whose field can carry conditions.
  switchConditions(Editor, cb_DataSetDef->ItemIndex() > 0 && IsSetAnalysisComponentField(FieldOfCombo(cb_FieldName)));
}

TmdceAccSetDetCellContentFrame::TmdceAccSetDetCellContentFrame(TComponent* owner, TCompEditDlg* editor)
    : TmdceCellContentFrame(owner, editor) {
  for (TComboBox* c : {cb_ContentKind, cb_DataSetDef, cb_FieldName})
    afterChange(c, [this] { UpdateConditions(); });
}

void TmdceAccSetDetCellContentFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  TmdceCellContentFrame::LoadFromComponent(document, component);
  UpdateConditions();
}

// Run after loading and after a change in any of the three combos. The content kind is checked
// because a cell set to show something else may still have a component field left in its field
// combo.
void TmdceAccSetDetCellContentFrame::UpdateConditions() {
  switchConditions(Editor,
                   cb_ContentKind->ItemIndex() == ckField && IsSetAnalysisComponentField(FieldOfCombo(cb_FieldName)));
}

// ---- the definition dialogs ----

TAccSetDetZfdDefDlg::TAccSetDetZfdDefDlg(TComponent* owner, IAppServer* broker, bool detailSet)
    : TZfdDefDlg(owner, broker, dataDefOf(detailSet), detailSet ? DetSetAccKind : AccSetDetKind, true,
                 TFormDefFrameClass{detailSet ? &TDetSetAccCDSFrame::StaticClassInfo() : &TAccSetDetCDSFrame::StaticClassInfo(),
                                    [detailSet]() -> TBaseCDSFrame* {
                                      // The factory has to build the same class as the class
                                      // information passed beside it, so both depend on the one
                                      // flag.
                                      if (detailSet)
                                        return Create<TDetSetAccCDSFrame>();
                                      return Create<TAccSetDetCDSFrame>();
                                    },
                                    {}}),
      DetailSet(detailSet) {}

void TAccSetDetZfdDefDlg::GetFrameIds(bool isNew, int partKind, TPersistent* c, std::vector<int>& ids) {
  TZfdDefDlg::GetFrameIds(isNew, partKind, c, ids);
  // Columns and field-grid fields are recognised together with their descendants, but the text and
  // edit controls only by their exact class name. The inherited list must be complete first,
  // because the conditions page is placed relative to its first entry.
  if (dynamic_cast<TZfdColumn*>(c) || dynamic_cast<TZFGField*>(c) ||
      (c && (c->ClassName() == QLatin1String("TZfdDBText") || c->ClassName() == QLatin1String("TZfdDBEdit"))))
    insertCondPage(ids, DetailSet);
}

const TClassInfo* TAccSetDetZfdDefDlg::GetFrameClass(bool isNew, int partKind, int id, TPersistent* c) {
  // The conditions page is answered before the inherited method is asked, and only this report's
  // own number counts: 102 in an account-set dialog falls through to the base. Page 1 is the
  // content page that does the switching.
  if (id == condPage(DetailSet))
    return &codeFrameClass(DetailSet);
  if (id == 1)
    return DetailSet ? &TceDetSetAccContentFrame::StaticClassInfo() : &TceAccSetDetContentFrame::StaticClassInfo();
  return TZfdDefDlg::GetFrameClass(isNew, partKind, id, c);
}

QString TAccSetDetZfdDefDlg::GetFrameCaption(int id) {
  return id == condPage(DetailSet) ? u(SCondsCaption) : TZfdDefDlg::GetFrameCaption(id);
}

TAccSetDetZpdDefDlg::TAccSetDetZpdDefDlg(TComponent* owner, IAppServer* broker, bool detailSet)
    : TZpdDefDlg(owner, templateOf(detailSet), detailSet ? DetSetAccKind : AccSetDetKind, dataDefOf(detailSet), broker),
      DetailSet(detailSet) {}

void TAccSetDetZpdDefDlg::GetFrameIds(bool isNew, int partKind, TPersistent* c, std::vector<int>& ids) {
  TZpdDefDlg::GetFrameIds(isNew, partKind, c, ids);
  if (zpdTakesConditions(c))
    insertCondPage(ids, DetailSet);
}

const TClassInfo* TAccSetDetZpdDefDlg::GetFrameClass(bool isNew, int partKind, int id, TPersistent* c) {
  if (id == condPage(DetailSet))
    return &codeFrameClass(DetailSet);
  // An expression's own content page (21) stays the base's: its field is
  // chosen on page 28.
  if (id == 21 && zpdTakesConditions(c) && !dynamic_cast<TZpdExpr*>(c) && !dynamic_cast<TZpdExprVar*>(c))
    return DetailSet ? &TpceDetSetAccContentFrame::StaticClassInfo() : &TpceAccSetDetContentFrame::StaticClassInfo();
  // Pages 28 and 29 are replaced only when the component type fits as well; any other combination
  // keeps the inherited page. Each replacement is the page where that component's field is chosen,
  // since that page has to drive the conditions.
  if (id == 28 && dynamic_cast<TZpdExpr*>(c))
    return DetailSet ? &TpceDetSetAccExprFrame::StaticClassInfo() : &TpceAccSetDetExprFrame::StaticClassInfo();
  if (id == 29 && dynamic_cast<TZpdExprVar*>(c))
    return DetailSet ? &TpceDetSetAccExprVarFrame::StaticClassInfo() : &TpceAccSetDetExprVarFrame::StaticClassInfo();
  return TZpdDefDlg::GetFrameClass(isNew, partKind, id, c);
}

QString TAccSetDetZpdDefDlg::GetFrameCaption(int id) {
  return id == condPage(DetailSet) ? u(SCondsCaption) : TZpdDefDlg::GetFrameCaption(id);
}

TAccSetDetMDDefDlg::TAccSetDetMDDefDlg(TComponent* owner, TOrvaCDS* templates, IAppServer* broker, bool detailSet)
    : TMDDefDlg(owner, templateOf(detailSet), templates, detailSet ? DetSetAccKind : AccSetDetKind, dataDefOf(detailSet),
                broker),
      DetailSet(detailSet) {}

void TAccSetDetMDDefDlg::GetFrameIds(bool isNew, int partKind, TPersistent* c, std::vector<int>& ids) {
  TMDDefDlg::GetFrameIds(isNew, partKind, c, ids);
  if (mdTakesConditions(c))
    insertCondPage(ids, DetailSet);
}

const TClassInfo* TAccSetDetMDDefDlg::GetFrameClass(bool isNew, int partKind, int id, TPersistent* c) {
  if (id == condPage(DetailSet))
    return &codeFrameClass(DetailSet);
  // Three sorts of component choose their field on three different pages: cells on 44, memo
  // variables on 21 and expression variables on 29. The last two reuse the print designer's page
  // classes.
  if (id == 44 && dynamic_cast<TZpdCell*>(c))
    return DetailSet ? &TmdceDetSetAccCellContentFrame::StaticClassInfo()
                     : &TmdceAccSetDetCellContentFrame::StaticClassInfo();
  if (id == 21 && dynamic_cast<TZpdMemoVar*>(c))
    return DetailSet ? &TpceDetSetAccContentFrame::StaticClassInfo() : &TpceAccSetDetContentFrame::StaticClassInfo();
  if (id == 29 && dynamic_cast<TZpdExprVar*>(c))
    return DetailSet ? &TpceDetSetAccExprVarFrame::StaticClassInfo() : &TpceAccSetDetExprVarFrame::StaticClassInfo();
  return TMDDefDlg::GetFrameClass(isNew, partKind, id, c);
}

QString TAccSetDetMDDefDlg::GetFrameCaption(int id) {
  return id == condPage(DetailSet) ? u(SCondsCaption) : TMDDefDlg::GetFrameCaption(id);
}

// Covers every page class that the GetFrameClass overrides here can return themselves, so a class
// added there belongs in this list too. TceSetAnalysisCodeFrame is absent, as its constructor
// needs the report flag that its two subclasses supply.
void RegisterSetAnalysisCeFrames() {
  RegisterCeFrame<TceAccSetDetCodeFrame>();
  RegisterCeFrame<TceDetSetAccCodeFrame>();
  RegisterCeFrame<TceAccSetDetContentFrame>();
  RegisterCeFrame<TceDetSetAccContentFrame>();
  RegisterCeFrame<TpceAccSetDetContentFrame>();
  RegisterCeFrame<TpceDetSetAccContentFrame>();
  RegisterCeFrame<TpceAccSetDetExprFrame>();
  RegisterCeFrame<TpceDetSetAccExprFrame>();
  RegisterCeFrame<TpceAccSetDetExprVarFrame>();
  RegisterCeFrame<TpceDetSetAccExprVarFrame>();
  RegisterCeFrame<TmdceAccSetDetCellContentFrame>();
  RegisterCeFrame<TmdceDetSetAccCellContentFrame>();
}

// ---- openers ----

namespace {

template <class Dlg, class Make>
Dlg* openDefs(TParentMainForm* mainWindow, int kind, Make make) {
  // The maker runs only when a new dialog is needed. Without an application object the broker is
  // null, and the dialog is still constructed with it.
  return OpenKindDefinitionDlg<Dlg>(mainWindow, kind, [&]() -> Dlg* {
    TOrvaCltApp* app = OrvaCltApp();
    return make(app, app ? static_cast<IAppServer*>(app->DCOMConn()) : nullptr);
  });
}

}  // namespace

TZfdDefDlg* ShowAccSetDetFormDefs(TParentMainForm* mainWindow) {
  // A detail-set dialog is also a TAccSetDetZfdDefDlg by inheritance, so the class alone would not
  // tell the two reports apart; the kind passed along does.
  return openDefs<TAccSetDetZfdDefDlg>(mainWindow, AccSetDetKind, [&](TOrvaCltApp*, IAppServer* broker) {
    return Create<TAccSetDetZfdDefDlg>(static_cast<TComponent*>(mainWindow), broker, false);
  });
}

TZfdDefDlg* ShowDetSetAccFormDefs(TParentMainForm* mainWindow) {
  return openDefs<TDetSetAccZfdDefDlg>(mainWindow, DetSetAccKind, [&](TOrvaCltApp*, IAppServer* broker) {
    return Create<TDetSetAccZfdDefDlg>(static_cast<TComponent*>(mainWindow), broker);
  });
}

TZpdDefDlg* ShowAccSetDetPrnDefs(TParentMainForm* mainWindow) {
  return openDefs<TAccSetDetZpdDefDlg>(mainWindow, AccSetDetKind, [&](TOrvaCltApp*, IAppServer* broker) {
    return Create<TAccSetDetZpdDefDlg>(static_cast<TComponent*>(mainWindow), broker, false);
  });
}

TZpdDefDlg* ShowDetSetAccPrnDefs(TParentMainForm* mainWindow) {
  return openDefs<TDetSetAccZpdDefDlg>(mainWindow, DetSetAccKind, [&](TOrvaCltApp*, IAppServer* broker) {
    return Create<TDetSetAccZpdDefDlg>(static_cast<TComponent*>(mainWindow), broker);
  });
}

TMDDefDlg* ShowAccSetDetMDDefs(TParentMainForm* mainWindow) {
  return openDefs<TAccSetDetMDDefDlg>(mainWindow, AccSetDetKind, [&](TOrvaCltApp* app, IAppServer* broker) {
    // The column-set dialogs also need the application's template dataset, which is null, like the
    // broker, when there is no application object.
    return Create<TAccSetDetMDDefDlg>(static_cast<TComponent*>(mainWindow), app ? app->SingleZpdCDS() : nullptr, broker,
                                      false);
  });
}

TMDDefDlg* ShowDetSetAccMDDefs(TParentMainForm* mainWindow) {
  return openDefs<TDetSetAccMDDefDlg>(mainWindow, DetSetAccKind, [&](TOrvaCltApp* app, IAppServer* broker) {
    return Create<TDetSetAccMDDefDlg>(static_cast<TComponent*>(mainWindow), app ? app->SingleZpdCDS() : nullptr,
                                      broker);
  });
}

void RegisterSetAnalysisDefKinds(TParentMainForm* mainWindow) {
  // Adapts an opener without arguments to the row's two-integer callback; both integers are
  // ignored, because the kind is already fixed at registration.
  auto row = [](std::function<void()> open) {
    TDefKindRow r;
    r.Open = [open](int, int) { open(); };
    return r;
  };
  // The handlers keep the bare main window pointer, so the window must outlive their registration.
  const std::pair<TDefDispatcher, std::function<void(bool)>> dispatchers[] = {
      {TDefDispatcher::FormDefs,
       [mainWindow](bool d) { d ? (void)ShowDetSetAccFormDefs(mainWindow) : (void)ShowAccSetDetFormDefs(mainWindow); }},
      {TDefDispatcher::PrnTemplates,
       [mainWindow](bool d) { d ? (void)ShowDetSetAccPrnDefs(mainWindow) : (void)ShowAccSetDetPrnDefs(mainWindow); }},
      {TDefDispatcher::MDDefs,
       [mainWindow](bool d) { d ? (void)ShowDetSetAccMDDefs(mainWindow) : (void)ShowAccSetDetMDDefs(mainWindow); }}};
  // Three dispatchers times two kinds give six registrations. Each handler takes its own copy of
  // the opener, because the array is local and gone by the time a handler is called.
  for (const auto& [dispatcher, open] : dispatchers)
    for (bool detail : {false, true})
      TDefKindHandlers::Register(dispatcher, detail ? DetSetAccKind : AccSetDetKind,
                                 row([open = open, detail] { open(detail); }));
}
