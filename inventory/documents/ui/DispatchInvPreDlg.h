// The request-line dispatch chooser: what of a goods-request line an
// inventory line can still take. The deliverable parts are the confirmed
// temporary receipts of the request line that no other inventory line has
// received (and that were not carried to the next year), and the part of
// the request that neither inventory lines nor open temporary receipts
// cover. One part is taken at once, several are listed for the user.
//
//   TDispatchInvPreParams p;
//   p.InvPreTransKey = requestLine;
//   p.InvTransKey = editedLine;   // 0 or below for a new line
//   TDispatchInvPreChoice c;
//   if (TDispatchInvPreDlg::DoDispatch(&p, c)) ... c.Amount, c.InvQrtTransKey
//
// The chooser only reads, in one statement whose keys are parameters; the
// server confines the read to the caller's rights.
#pragma once

#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "platform/rtl/Currency.h"

#include <QString>
#include <functional>

class TMenuItem;
class TPopupMenu;

inline constexpr int DispatchInvPreFormIndex = 906;
inline constexpr char SDispatchInvPreNilParams[] = "Sys Error: nil Params in TDispatchInvPreDlg.DoDispatch!";
inline constexpr char SDispatchInvPreNoRemain[] =
    "درخواست فاقد مانده قابل تحويل است. توجه کنيد که رسيدهاي موقت تاييد نشده يا نقل شده به سال جديد قابل درج در "
    "برگه نيستند.";
inline constexpr char SDispatchInvPreCaption[] = "تفكيك رخداد درخواست به رسيدهاي موقت";

class TDispatchInvPreParams : public TReportParams {
 public:
  TDispatchInvPreParams();
  int InvPreTransKey = 0;
  // The inventory line being edited, left out of what covers the request.
  int InvTransKey = 0;
  void Assign(const TDispatchInvPreParams& source);
};

// The chosen part: the request line, its amounts and the temporary
// receipt line (0 for the request's own remainder).
struct TDispatchInvPreChoice {
  int InvPreTransKey = 0;
  Currency MinorAmount, Amount;
  int InvQrtTransKey = 0;
};

// The run-time table of the chooser's definition; its two "?" take the
// edited inventory line's key (a key of 0 or below matches no line).
QString DispatchInvPreTableSQL();

// Openers of a row's request sheet (on its request line) and temporary
// receipt (on its line), given by their modules; without one its menu
// item stays hidden.
void SetDispatchInvPreArtViewer(std::function<void(int preTransKey)> view);
void SetDispatchInvQrtArtViewer(std::function<void(int qrtTransKey)> view);

// The request-line picker, given by the requests module: the filter the
// caller prepared and the series/number typed in; true with the chosen
// line's key. Without one the request fields' buttons do nothing.
class TInvPreTransParams;
using TInvPreTransPicker =
    std::function<bool(const TInvPreTransParams& filter, const QString& seriesNum, int& preTransKey)>;
void SetInvPreTransPicker(TInvPreTransPicker pick);
const TInvPreTransPicker& InvPreTransPicker();

// The temporary-receipt line picker, given by the temporary-receipts
// module, in the same shape. Without one the receipt field's button does
// nothing.
class TInvQrtTransParams;
using TInvQrtTransPicker =
    std::function<bool(const TInvQrtTransParams& filter, const QString& seriesNum, int& qrtTransKey)>;
void SetInvQrtTransPicker(TInvQrtTransPicker pick);
const TInvQrtTransPicker& InvQrtTransPicker();

class TDispatchInvPreDlg : public TPickListCDSFrame {
  VIVUR_CLASS(TDispatchInvPreDlg)
 public:
  TDispatchInvPreDlg();
  QStringList DfmResources() const override;

  TPopupMenu* ViewMenu = nullptr;
  TMenuItem *mi_ViewPreArt = nullptr, *mi_ViewQrtArt = nullptr;

  TDispatchInvPreParams& DispatchParams() const { return static_cast<TDispatchInvPreParams&>(*Params); }
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return true; }
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void mi_ViewPreArtClick(TObject* Sender);
  void mi_ViewQrtArtClick(TObject* Sender);
  // The current row as a choice.
  TDispatchInvPreChoice CurrentChoice() const;

  // False when the user chose nothing; the no-remainder message when the
  // request has nothing left to deliver.
  static bool DoDispatch(const TDispatchInvPreParams* params, TDispatchInvPreChoice& choice);
};
