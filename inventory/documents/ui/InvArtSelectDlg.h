// The inventory sheet picker ("انتخاب برگه انبار"): one sheet of a kind in
// one fiscal year, optionally of one department and one warehouse, found
// by series/number, document number, base number, sequence number or date,
// and stepped through in the sheet order (date, warehouse code when the
// kind numbers by warehouse, series, number). Callers fill a
// TInvArtSelectParams and read the chosen sheet back from it.
//
//   TInvArtSelectParams p;
//   p.SetArtKind(kindKey);
//   p.StartAtLast = true;
//   if (TInvArtSelectDlg::SelectInvArt(p)) OpenInvArt(p.ArtKindClass, ..., p.InvArtKey, ...);
//
// Every lookup is one statement over nv_InvArts with its values as
// parameters; the server confines what it reads to the caller's rights.
#pragma once

#include "inventory/documents/ui/InvSheetSelectDlg.h"

#include <vector>

class TComboBox;
class TGroupBox;
class TLabel;
class TRadioButton;
class TZfdCodeEdit;
class TZfdNumEdit;
struct TQueryParam;

inline constexpr char SInvArtSelectCaption[] = "انتخاب برگه انبار";
inline constexpr char SInvArtKindGone[] = "نوع برگه انبار يافت نشد (يا حذف شده است).";
inline constexpr char SNoInvArtInRange[] =
    "هيچ برگه انباري با شرايط درخواست شده وجود ندارد (با توجه به سال مالي؛ بخش و انبار).";
inline constexpr char SInvArtRangeText[] = "از %1 تاريخ %2\rتا %3 تاريخ %4";
inline constexpr char SInvArtSeriesNumMissing[] = "برگه انبار با شماره / سري %1 يافت نشد.";
inline constexpr char SInvArtArtNumMissing[] = "برگه انبار با شماره سند %1 يافت نشد.";
inline constexpr char SInvArtBaseNumMissing[] = "برگه انبار با شماره مبناي %1 يافت نشد.";
inline constexpr char SInvArtSeqNumMissing[] = "برگه انبار با شماره توالي %1 يافت نشد.";
inline constexpr char SInvArtDateMissing[] = "برگه انبار به تاريخ %1 يافت نشد.";
inline constexpr char SInvArtDateOutOfFY[] = "تاريخ برگه انبار بايد در محدوده سال مالي (%1 تا %2) باشد.";
inline constexpr char SInvArtNoNext[] = "برگه انبار \"بعدي\" وجود ندارد.";
inline constexpr char SInvArtNoPrev[] = "برگه انبار \"قبلي\" وجود ندارد.";

class TInvArtSelectParams : public TInvSheetSelectParams {
 public:
  // All departments by the user's setting, the user's department, all
  // warehouses.
  TInvArtSelectParams();

  bool StartAtLast = false;
  int ArtKey = 0;
  int ArtNum = 0;
  int StockCode = 0;
  bool AllStocks = true;
  int StockKey = 0;
  bool FixedStock = false;
  int ArtKindCode = 0;
  QString ArtKindName;
  bool NumberByStock = false;
  int ArtKindClass = 0;
  int InvArtKey = 0;

  int ArtKindKey() const { return artKindKey_; }
  // Reads the kind when the key differs from the present one.
  void SetArtKind(int key);
  // Not FYStart and FYEnd.
  void Assign(const TInvArtSelectParams& source);
  QString GetArtKindCaption() const;
  void SetCurrent(int invArtKey, int series, int num, TDateTime date, int stockCode, int artKey, int artNum,
                  const QString& desc);
  struct TBrowseArgs {
    int Series = -1, Num = 0, Dept = 0, Stock = 0;
    TDateTime Date = 0;
  };
  TBrowseArgs GetBrowseArgs(const QString& seriesNum) const;

  bool FindBySeriesNum(bool descending, const QString& text);
  bool FindByDate(TDateTime date) override;
  bool FindByArtNum(int num);
  bool FindByKey(bool baseNum, int num);
  // Nothing without a current sheet.
  bool FindNeighbour(bool next) override;
  bool GetRange(TRangeEnd& first, TRangeEnd& last) override;
  int ChosenKey() const override { return InvArtKey; }
  void ClearChoice() override { SetCurrent(0, 0, 0, 0, 0, 0, 0, QString()); }
  bool ProposesLast() const override { return StartAtLast; }

 private:
  // The first row of the base condition and `extra` (in parentheses, its
  // parameters after the base ones), in the sheet order when `order`; a
  // found row becomes the current sheet.
  bool findRow(const QString& extra, const std::vector<TQueryParam>& params, bool order, bool descending);
  int artKindKey_ = 0;
};

class TInvArtSelectDlg : public TInvSheetSelectDlg {
  VIVUR_CLASS(TInvArtSelectDlg)
 public:
  explicit TInvArtSelectDlg(TComponent* owner);
  ~TInvArtSelectDlg() override;
  void AfterConstruction() override;

  TLabel *lbl_InvArtKindMsg = nullptr, *lbl_InvArtKind = nullptr;
  TLabel *lbl_ArtSeriesNum = nullptr, *lbl_ArtNum = nullptr, *lbl_ArtKey = nullptr, *lbl_ArtKey_X = nullptr;
  TZfdCodeEdit* edt_ArtSeriesNum = nullptr;
  TZfdNumEdit *edt_ArtNum = nullptr, *edt_ArtKey = nullptr, *edt_ArtKey_X = nullptr;
  TGroupBox* gb_Stock = nullptr;
  TRadioButton *rb_AllStocks = nullptr, *rb_SingleStock = nullptr;
  TComboBox* cb_Stocks = nullptr;

  TInvArtSelectParams& Params() { return static_cast<TInvArtSelectParams&>(sheetParams()); }

  // OK: the date-search choice kept, the dialog's object copied back.
  static bool SelectInvArt(TInvArtSelectParams& params);
  bool SearchBySeriesNum(bool descending);
  bool SearchByArtNum();
  bool SearchByBaseNum();
  bool SearchBySeqNum();

  void rb_StocksClick(TObject* Sender);
  void cb_StocksChange(TObject* Sender);

 protected:
  bool SearchSeriesNum(bool descending) override { return SearchBySeriesNum(descending); }
  void LoadFamily(TAccCltApp& app) override;
  void ShowFamily() override;
  bool BrowseSheet() override;
};
