// The description of the registration errors of a stock-taking sheet's
// lines: the check's reply (request 181) kept per goods item, then written
// into each displayed line's ictr_ErrorDesc, which lives only on the
// client (the change log is off while it is written, so nothing of it is
// sent to the server).
//
//   TInvCntArtErrorCalcer calc;
//   calc.LoadErrors(reply);              // the InvCntError elements
//   params.ErrorMatKeys = calc.GetErrorMatKeys();
//   ... mode 2, refresh ...
//   calc.FillErrorDescs(lines);
#pragma once

#include <QMap>
#include <QString>
#include <memory>
#include <vector>

class TDataSet;
class TDOMNode;
class TField;

inline constexpr char SInvCntError1[] = "درج رخداد مرجع بدون درج بچ مربوط غير قابل قبول است.";
inline constexpr char SInvCntError2[] = "كالاي تحت مكاننما بچپذير است. اقلام مازاد يا كسري بايد به تفكيك بچ درج شوند.";
inline constexpr char SInvCntError3[] =
    "كالاي تحت مكاننما داراي روش تعيين بهاي شناسايي ويژه است. در اقلام كسري چنين كالاهايي تعيين \"مرجع\" الزامي "
    "است.";
inline constexpr char SInvCntError5[] = "كالا، انبار (يا بچ) رخداد مرجع با اطلاعات مندرج در اين سطر يكسان نيست.";
inline constexpr char SInvCntError4BatchRef[] =
    "کالاي تحت مکاننما به ازاي بچ %d و رخداد مرجع با شماره/سري %s شمارش نشده است.";
inline constexpr char SInvCntError4Batch[] =
    "کالاي تحت مکاننما به ازاي بچ %d به تفکيک مرجع، بصورت کامل شمارش نشده است.";
inline constexpr char SInvCntError4Ref[] = "کالاي تحت مکاننما به ازاي رخداد مرجعي با شماره/سري %s شمارش نشده است.";
inline constexpr char SInvCntError4[] = "كالاي تحت مكاننما به تفكيك بچ يا رخداد مرجع به صورت كامل شمارش نشده است.";
inline constexpr char SInvCntFillingErrors[] = "درج شرح خطا در سطرها (تعداد: %d)";

// The errors of one goods item.
class TMatErrorInf {
 public:
  int MatKey = 0;
  // The goods-level texts (error 4), one per line.
  QString MatErrorText;
  // Line key (as text) to its error bits (bit n-1 for error n).
  QMap<QString, int> LineErrors;
};

class TInvCntArtErrorCalcer {
 public:
  // Reads the reply's InvCntError elements in order.
  void LoadErrors(const TDOMNode& reply);
  int Count() const { return int(items_.size()); }
  const TMatErrorInf* Item(int i) const { return items_[size_t(i)].get(); }
  const TMatErrorInf* FindMat(int matKey) const;
  // The goods keys in their first appearance's order, ", " between.
  QString GetErrorMatKeys() const;
  // Writes every line's description (nothing for an empty dataset); false
  // when the user stopped it.
  bool FillErrorDescs(TDataSet* lines);
  // The description of the current line.
  void ProcessRecord();

  // The goods-level text of an error-4 element's attributes.
  static QString Error4Text(int batchCode, const QString& refSeriesNum);

 private:
  TMatErrorInf& matOf(int matKey);

  std::vector<std::unique_ptr<TMatErrorInf>> items_;
  TDataSet* lines_ = nullptr;
  TField *key_ = nullptr, *mat_ = nullptr, *desc_ = nullptr;
  int prevMat_ = 0;
};
