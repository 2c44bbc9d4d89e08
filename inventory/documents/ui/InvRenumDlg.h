// Renumbering marked sheets: TInvRenumDlg asks the series and first number
// ("3/25"), RequestRenumberArts sends the marked sheets' keys with them to
// the server. One dialog serves nine families of sheets, each with its
// caption; the sheet lists of this module send 187, 188 and 315.
//
//   int series = lastSeries, num = lastNum;
//   if (ExecInvRenumDlg(InvRenumInvArts, marked, series, num))
//     RequestRenumberArts(InvArtsRenumReqNo, keys, num, series);
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TLabel;
class TZfdCodeEdit;

// The family indexes of the dialog's captions.
enum : int {
  InvRenumInvArts = 0,
  InvRenumInvPreArts = 1,
  InvRenumSrvArts = 2,
  InvRenumSrvPreArts = 3,
  InvRenumProformas = 4,
  InvRenumAddContracts = 5,
  InvRenumSalesArts = 6,
  InvRenumInvQrtArts = 7,
  InvRenumCostArts = 8,
};

inline constexpr char SInvRenumCount[] = "تعداد برگههاي علامتگذاري شده: %d";
inline constexpr char SInvRenumMsg[] =
    "برگههاي علامتگذاري شده همگي داراي يك سري خواهند شد و به ترتيب شمارهگذاري ميشوند";

class TInvRenumDlg : public TForm {
  VIVUR_CLASS(TInvRenumDlg)
 public:
  explicit TInvRenumDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Msg = nullptr, *lbl_Count = nullptr, *lb_SeriesNum = nullptr;
  TZfdCodeEdit* edt_SeriesNum = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  // The parsed text, once OK was accepted.
  int Series = 0, Num = 0;

  // The caption of the family; false for an index outside 0 to 8.
  bool Prepare(int family, int count, int series, int num);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

// The family's caption, empty for an unknown index.
QString InvRenumCaption(int family);
// True on OK with the series and first number; on cancel (or an index
// outside 0 to 8) false, both unchanged.
bool ExecInvRenumDlg(int family, int count, int& series, int& num);
// Sends the request; an error of the reply is raised. The hourglass shows
// meanwhile.
void RequestRenumberArts(int reqNo, const QString& keys, int num, int series);
