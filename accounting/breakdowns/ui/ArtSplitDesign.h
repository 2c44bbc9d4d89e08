// The designer side of the voucher split report (kind 781): the component
// editor page "شرايط" (204) on which a column's condition is written (the
// stored "_VQXML" that TASCond reads), and the form, column-set and
// print-template definition dialogs that give the page to the controls that
// can show a field. Only a control bound to one of the column prefixes
// (art_Deb_, art_Cre_, art_RemDebPos_, art_RemCrePos_, art_Count_) carries
// a condition; for any other the page is disabled and saves an empty
// document.
//
// The page is the grouped balance's conditions page without its cleared
// states list (a voucher split condition has none) and with the box that
// counts the column in its row sum.
//
//   ShowArtSplitFormDefs(mainWindow);   // an open one of kind 781 comes forward
#pragma once

#include "accounting/balances/ui/MLBalDesign.h"

class TCheckBox;

inline constexpr int ArtSplitCondPage = 204;
inline constexpr char SArtSplitBadCodeRange[] = "کد \"%1\" شروع بايد كوچكتر يا مساوي کد خاتمه آن باشد.";

// A field name that can carry a column condition.
bool IsArtSplitColumnField(const QString& fieldName);

class TceArtSplitParamsFrame : public TceMLBalParamsFrame {
  VIVUR_CLASS(TceArtSplitParamsFrame)
 public:
  TceArtSplitParamsFrame(TComponent* owner, TCompEditDlg* editor);

  TCheckBox* cb_ApplyToSum = nullptr;

  // The component's field decides whether the page is enabled; then the
  // stored condition, or the defaults without one.
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  // Enabled: checked, then the condition written; else the document emptied.
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void SetConditionsEnabled(bool enabled) { SetCondsActive(enabled); }
  // The grouped balance's checks, then each code range in order.
  void Validate() const;
};

// The conditions page of the editor; none without one.
TceArtSplitParamsFrame* FindArtSplitParamsPage(TObject* editor);

// The page the voucher split's designers give a column.
struct TArtSplitCondPage {
  using Page = TceArtSplitParamsFrame;
  static constexpr int Id = ArtSplitCondPage;
  static constexpr const char* Caption = SMLBalCondsCaption;
  static bool TakesCondition(const QString& fieldName) { return IsArtSplitColumnField(fieldName); }
};

class TArtSplitZfdDlg : public TCondPageDefDlg<TZfdDefDlg, TArtSplitCondPage> {
  VIVUR_CLASS(TArtSplitZfdDlg)
 public:
  TArtSplitZfdDlg(TComponent* owner, IAppServer* broker);
};

class TArtSplitMDDlg : public TCondPageDefDlg<TMDDefDlg, TArtSplitCondPage> {
  VIVUR_CLASS(TArtSplitMDDlg)
 public:
  TArtSplitMDDlg(TComponent* owner, TOrvaCDS* templates, IAppServer* broker);
};

class TArtSplitZpdDlg : public TCondPageDefDlg<TZpdDefDlg, TArtSplitCondPage> {
  VIVUR_CLASS(TArtSplitZpdDlg)
 public:
  TArtSplitZpdDlg(TComponent* owner, IAppServer* broker);
};

// Registers the page with the component editor.
void RegisterArtSplitCeFrames();
// The definition dialogs of kind 781: an open one comes forward, else a
// new one, owned by the main window, is shown without waiting.
TZfdDefDlg* ShowArtSplitFormDefs(TParentMainForm* mainWindow);
TMDDefDlg* ShowArtSplitMDDefs(TParentMainForm* mainWindow);
TZpdDefDlg* ShowArtSplitPrnDefs(TParentMainForm* mainWindow);
// The main window's definition dispatchers open them for kind 781.
void RegisterArtSplitDefKinds(TParentMainForm* mainWindow);
