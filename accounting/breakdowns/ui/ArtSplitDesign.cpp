/*
 * Builds the editor page on which a report column's condition is written, and the dialogs for
 * screen forms, column sets and print templates that offer it. The page extends the grouped
 * balance's one: loading lets the base read first and then enables the page by the bound field's
 * name, while saving validates, lets the base write and adds the row-sum mark last. The dialogs
 * only pass the report's definition, with a frame class or a template factory, to their shared
 * base. The definition module must exist before a dialog is constructed.
 */
#include "accounting/breakdowns/ui/ArtSplitDesign.h"

#include "accounting/breakdowns/ui/ArtSplitCDSFrame.h"
#include "accounting/breakdowns/ui/ArtSplitDD_DM.h"
#include "accounting/breakdowns/ui/ArtSplitPrn.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Registry.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TceArtSplitParamsFrame, TceMLBalParamsFrame, nullptr, [](TClassBuilder<TceArtSplitParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TArtSplitZfdDlg, TZfdDefDlg, nullptr, [](TClassBuilder<TArtSplitZfdDlg>&) {})
VIVUR_DEFINE_CLASS(TArtSplitMDDlg, TMDDefDlg, nullptr, [](TClassBuilder<TArtSplitMDDlg>&) {})
VIVUR_DEFINE_CLASS(TArtSplitZpdDlg, TZpdDefDlg, nullptr, [](TClassBuilder<TArtSplitZpdDlg>&) {})

namespace {

// Returns a factory rather than a template, so the dialog that receives it decides when to make
// one and who owns it.
TPrnTemplateFactory artSplitTemplate() {
  return [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TArtSplitPrnTmpl>(owner, dataDef);
  };
}

TDataDef* asdArtSplitDD() {
  if (!ArtSplitDD_DM)
    throw Exception(QStringLiteral("Sys Error: the voucher split's definitions are not made"));
  return ArtSplitDD_DM->dd_ArtSplit;
}

}  // namespace

// Kind 0 is a valid kind, hence the test against -1. The match is on the bare prefix: "art_Deb_"
// passes, while "art_Deb_0", a name already numbered for a statement, does not.
bool IsArtSplitColumnField(const QString& fieldName) { return ArtSplitKindOfField(fieldName) >= 0; }

// ---- the conditions page ----

TceArtSplitParamsFrame::TceArtSplitParamsFrame(TComponent* owner, TCompEditDlg* editor)
    : TceMLBalParamsFrame(owner, editor) {
  // A voucher split condition has no cleared states: the list stays fully
  // ticked out of sight, so it neither refuses a save nor writes a set.
  cb_ChkStates->SetVisible(false);
  // The label is found by its name among the page's components; when there is none, nothing is
  // hidden.
  if (auto* label = dynamic_cast<TControl*>(FindComponent(QStringLiteral("lbl_ChkStates"))))
    label->SetVisible(false);
  cb_ApplyToSum =
      PlaceCaptioned<TCheckBox>(this, ts_Arts, "cb_ApplyToSum", "در جمع سطر تاثير داده شود", 10, 232, 240);
}

void TceArtSplitParamsFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  TceMLBalParamsFrame::LoadFromComponent(document, component);
  // Without a component there is no field name to judge by, so the page keeps the state the base
  // left it in.
  if (component)
    SetConditionsEnabled(IsArtSplitColumnField(BoundFieldName(component)));
  // The ticks are set again after every load, because the base has just read the document into the
  // same page.
  for (int i = 0; i < cb_ChkStates->Items()->Count(); ++i)
    cb_ChkStates->SetChecked(i, true);
  const TDOMNode root = document ? document->documentElement() : TDOMNode();
  // A document without the attribute gives an empty string, whose toInt is 0, so the box is
  // cleared.
  if (!root.isNull())
    cb_ApplyToSum->SetChecked(root.getAttribute(QStringLiteral("ApplySum")).toInt() != 0);
}

void TceArtSplitParamsFrame::Validate() const {
  TceMLBalParamsFrame::Validate();
  // Row 0 is the account and rows 1 to 5 are the detail levels, which is how the message names
  // them.
  for (int row = 0; row < 6; ++row) {
    const QString st = StCodes[size_t(row)]->GetCode(), end = EndCodes[size_t(row)]->GetCode();
    // Codes are compared as text, not as numbers: "12" to "119" is refused because '2' sorts after
    // '1'. Equal codes pass, and so does a range with either end left empty.
    if (!st.isEmpty() && !end.isEmpty() && st > end)
      throw Exception(u(SArtSplitBadCodeRange).arg(row == 0 ? u("حساب") : u("تفصيلي %1").arg(row)));
  }
}

void TceArtSplitParamsFrame::SaveToComponent(TDOMDocument* document, TPersistent* component) {
  // Checked before the base writes, so a refused condition leaves the document as it was.
  if (document && CondsActive())
    Validate();
  TceMLBalParamsFrame::SaveToComponent(document, component);
  // Added after the base has written the condition. It is stored only when ticked, and loading
  // takes its absence as off.
  if (document && CondsActive() && cb_ApplyToSum->Checked())
    document->documentElement().setAttribute(QStringLiteral("ApplySum"), 1);
}

TceArtSplitParamsFrame* FindArtSplitParamsPage(TObject* editor) { return FindCondPage<TceArtSplitParamsFrame>(editor); }

// ---- the definition dialogs ----

TArtSplitZfdDlg::TArtSplitZfdDlg(TComponent* owner, IAppServer* broker)
    : TCondPageDefDlg(owner, broker, asdArtSplitDD(), ArtSplitKind, true,
                      TFormDefFrameClass{&TArtSplitCDSFrame::StaticClassInfo(),
                                         []() -> TBaseCDSFrame* { return Create<TArtSplitCDSFrame>(); },
                                         {}}) {}

// Column sets are laid out on the same template class as print forms, so both dialogs take the
// same factory.
TArtSplitMDDlg::TArtSplitMDDlg(TComponent* owner, TOrvaCDS* templates, IAppServer* broker)
    : TCondPageDefDlg(owner, artSplitTemplate(), templates, ArtSplitKind, asdArtSplitDD(), broker) {}

TArtSplitZpdDlg::TArtSplitZpdDlg(TComponent* owner, IAppServer* broker)
    : TCondPageDefDlg(owner, artSplitTemplate(), ArtSplitKind, asdArtSplitDD(), broker) {}

void RegisterArtSplitCeFrames() { RegisterCeFrame<TceArtSplitParamsFrame>(); }

// ---- openers ----

TZfdDefDlg* ShowArtSplitFormDefs(TParentMainForm* mainWindow) {
  return ShowKindDefDlg<TArtSplitZfdDlg>(mainWindow, ArtSplitKind);
}

TMDDefDlg* ShowArtSplitMDDefs(TParentMainForm* mainWindow) {
  return ShowKindDefDlg<TArtSplitMDDlg>(mainWindow, ArtSplitKind);
}

TZpdDefDlg* ShowArtSplitPrnDefs(TParentMainForm* mainWindow) {
  return ShowKindDefDlg<TArtSplitZpdDlg>(mainWindow, ArtSplitKind);
}

void RegisterArtSplitDefKinds(TParentMainForm* mainWindow) {
  // The type arguments run form, print, column set, which is not the order of the openers above.
  RegisterKindDefDlgs<TArtSplitZfdDlg, TArtSplitZpdDlg, TArtSplitMDDlg>(mainWindow, ArtSplitKind);
}
