// The sheet editor's description managers: the template engine of
// inventory descriptions (TBaseInvDescMngr) bound to a sheet editor, with
// its look-ups on the application's request connection. The general
// counterparty manager finds the rule of _InvArtDescRules that fits the
// sheet's class, kind, warehouse and centre and writes the sheet's general
// counterparty line from it (btn_GenOpp); its descriptions are the
// suggestions of that line's standard-description button.
//
//   TInvGenOppDescMngr(editor).GenerateGenOpp();
#pragma once

#include "accounting/accounts/ui/DescMngr.h"
#include "ui/framework/SimpleSelDlg.h"

#include <memory>

class TBaseInvArtCDSFrame;
class TCheckBox;
class TOrvaCDS;
class TStringList;

inline constexpr char SInvGenOppNoRule[] =
    "قانون متناسب با مشخصات اين برگه (با توجه به نوع، انبار و مركز برگه) در فهرست قوانين طرف حساب عمومي برگههاي "
    "انبار يافت نشد.";
inline constexpr char SInvGenOppOverwrite[] = "تاييد بازنويسي طرف حساب عمومي برگه.";
inline constexpr char SInvGenOppSelCaption[] = "انتخاب يك طرف حساب عمومي";
inline constexpr char SInvGenOppSelTitle[] = "فهرست طرف حسابهاي عمومي برگه انبار";
inline constexpr char SInvGenOppSelItem[] = "(%d) %s - حساب: (%s) %s";
inline constexpr char SInvDescKindNotFound[] = "نوع برگه يافت نشد (يا حذف شده است).";

class TBaseCltInvDescMngr : public TBaseInvDescMngr {
 public:
  explicit TBaseCltInvDescMngr(TInvDescMode mode);
  ~TBaseCltInvDescMngr() override;
  TClientDataSet* GetQuery() override;
  void SetQueryText(const QString& text) override;

 private:
  std::unique_ptr<TOrvaCDS> query_;
};

class TCltInvDescMngr : public TBaseCltInvDescMngr {
 public:
  TCltInvDescMngr(TInvDescMode mode, TBaseInvArtCDSFrame* editor);
  explicit TCltInvDescMngr(TBaseInvArtCDSFrame* editor) : TCltInvDescMngr(TInvDescMode::Sheet, editor) {}
  ~TCltInvDescMngr() override;
  TBaseInvArtCDSFrame* Editor() const { return editor_; }

  // Sheet values 1 to 6 and the rules that fit the sheet, opened on the
  // rule dataset in rule-code order.
  void PrepareGenOppRules();
  // The sheet's general counterparty from the fitting rule (one of several
  // chosen by the user); nothing when the line is read-only.
  void GenerateGenOpp();
  // The expanded description of every fitting rule, in rule order.
  void GetGenOppDescs(TStringList& list);
  // The rule dataset on the request connection, made on first use.
  TClientDataSet* Rules();

 protected:
  void LoadSheetValue(int id) override;
  void LoadLineValue(int id) override;

 private:
  // Header values (7 to 9 of a sheet, 30 to 32 of a line).
  void loadHeaderValue(int id, int numId);
  TBaseInvArtCDSFrame* editor_;
  std::unique_ptr<TOrvaCDS> rules_;
};

// The description of an inventory line the sales documents make before
// any sheet exists: the first line rule of the issues' group, filled from
// the values given (the sheet's number reads 0, its series and date those
// given).
class TSRevInvDescMngr : public TBaseCltInvDescMngr {
 public:
  TSRevInvDescMngr() : TBaseCltInvDescMngr(TInvDescMode::Line) {}
  void ClearValues() override;
  // Empty when no rule of the group has a description.
  QString GetTransDesc(int series, int transKind, const QString& serialNum, const QString& matSpec, Currency amount,
                       int refLineKey, int matKey, int batchKey, int centerKey, int stockKey, TDateTime date);

 protected:
  void LoadLineValue(int id) override;

 private:
  int series_ = 0;
  TDateTime date_ = 0;
};

class TInvGenOppDescMngr : public TCltInvDescMngr {
 public:
  explicit TInvGenOppDescMngr(TBaseInvArtCDSFrame* editor) : TCltInvDescMngr(editor) {}
};

inline constexpr char SInvDedOppNoRule[] =
    "قانون متناسب با مشخصات اين رخداد (با توجه به نوع، كالا، انبار و مركز) در قوانين طرف حسابهاي اختصاصي الگوي "
    "عمليات مالي (انبار) كالا يافت نشد.";
inline constexpr char SInvDedOppNoLastLine[] =
    "قانون طرف حساب اختصاصي متناظر با اين رخداد در الگوي عمليات مالي (انبار) كالا، با استفاده از حساب و تفصيليهاي "
    "آخرين رخداد مشابه تعريف شده است. رخداد مشابه داراي طرف حساب اختصاصي قابل الگوبرداري (با توجه به كالا، انبار، "
    "نوع رخداد و مركز) يافت نشد.";
inline constexpr char SInvDedOppNoCenterDet[] =
    "قانون طرف حساب اختصاصي متناظر با اين رخداد در الگوي عمليات مالي (انبار) كالا، فقط براي مراكز داراي تفصيلي قابل "
    "استفاده است. مركز انتخاب شده، \"%s\" فاقد تفصيلي ميباشد.";
inline constexpr char SInvDedOppSelCaption[] = "انتخاب يك طرف حساب اختصاصي";
inline constexpr char SInvDedOppSelTitle[] = "فهرست طرف حسابهاي اختصاصي رخداد";
inline constexpr char SInvDedOppSelRef[] = "مرجع - حساب: %s";
inline constexpr char SInvDedOppSelLast[] = "استفاده از آخرين رخداد مشابه";
inline constexpr char SInvDedOppSelRule[] = "قانون - حساب: (%s) %s";

inline constexpr char SRefDedOppReplace[] =
    "رخداد مقصد از قبل داراي طرف حساب اختصاصي ميباشد. طرف حساب اختصاصي با طرف حساب رخداد مرجع انتخاب شده جايگزين "
    "ميگردد. آيا تاييد ميکنيد؟";
inline constexpr char SRefDedOppMakeDedicated[] =
    "تنظيم خودکار طرف حساب اختصاصي از روي طرف حساب رخداد مرجع ميسر است. آيا  تغيير نوع طرف حساب به \"اختصاصي\" و "
    "درج حساب و تفصيليهاي تشخيص داده شده را تاييد ميکنيد؟";

// The counterparty of the line a return or an adjustment refers to: the
// reference sheet's general counterparty line, or the reference line's
// dedicated one (a free counterparty gives none); its description begins
// "برگشت " (a return) or "تعديل " (an adjustment). Run and SetRefLine put
// it on the editor's current line as its dedicated counterparty, after
// the user agrees.
//
//   TRefDedOppMngr::Run(editor, refLineKey, /*adjustment*/ false);
class TRefDedOppMngr {
 public:
  explicit TRefDedOppMngr(TBaseInvArtCDSFrame* editor);
  ~TRefDedOppMngr();
  static void Run(TBaseInvArtCDSFrame* editor, int refLineKey, bool adjustment);
  // A reference already read: its counterparty kind, voucher line and sheet.
  void SetRefLine(int oppKind, int transKey, bool adjustment, int artKey);
  // False when the reference line is not found or has no counterparty.
  bool GetRefOppForLine(int refLineKey, bool adjustment, int& accKey, int (&detKeys)[5], QString& desc);

 private:
  bool readOpp(int oppKind, int transKey, int artKey, bool adjustment);
  void applyToLine();
  TBaseInvArtCDSFrame* editor_;
  std::unique_ptr<TOrvaCDS> query_;
  int accKey_ = 0;
  int detKeys_[5] = {};
  QString desc_;
};

// The dedicated counterparties of lines: the rules of the goods' posting
// pattern (_MatFinPatOppRules) that fit the line's kind, warehouse, centre
// and estimate, or the counterparty of the line a return or adjustment
// refers to. A run over marked lines may keep the user's choice for the
// lines after.
class TInvTransDescMngr : public TCltInvDescMngr {
 public:
  explicit TInvTransDescMngr(TBaseInvArtCDSFrame* editor)
      : TCltInvDescMngr(TInvDescMode::Line, editor), refMngr_(editor) {}
  // The line values of the editor's current line.
  void FillFromLine(TDataSet* lines);
  void ResetChoice() {
    remember_ = false;
    choice_ = -1;
  }
  // The current line's dedicated counterparty; false when the user
  // cancelled the choice.
  bool ApplyDedOppRule(bool bulk);
  // The descriptions of the rule group of the current line's kind.
  void GetKindGroupDescs(TStringList& list);
  // The descriptions of one rule group for the current line, or for the
  // current counter-side line of a transfer editor (none in another editor).
  void GetGroupDescs(int group, TStringList& list, bool counterSide);
  // The reference counterparty's description, then each fitting rule's.
  void GetDedOppDescs(TStringList& list);
  // The rule group of _InvTransDescRules of a line kind; -1 for none.
  static int KindGroup(int kind);

 private:
  struct TOpp {
    int AccKey = 0;
    int DetKeys[5] = {};
    QString Desc;
  };
  bool refOpp(TOpp& opp);
  // The fitting rules of the current line, on the rule dataset.
  void openDedOppRules();
  void readRule(TClientDataSet* rules, TOpp& opp);
  TRefDedOppMngr refMngr_;
  bool remember_ = false;
  int choice_ = -1;  // -2 the reference, 0 the last similar line, else a rule's account
};

// The choice of a line's dedicated counterparty among the candidates; the
// box keeps the choice for the other marked lines (only over marks).
class TDedOppSelDlg : public TSimpleSelDlg {
  VIVUR_CLASS(TDedOppSelDlg)
 public:
  explicit TDedOppSelDlg(TComponent* owner) : TSimpleSelDlg(owner) {}
  QStringList DfmResources() const override;
  TCheckBox* cb_ReuseDedOpp = nullptr;
};
