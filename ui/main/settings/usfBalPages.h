// The user's report defaults of the trial balances, the balance of receipt
// and payment entities, the period summaries of an account or a set, the
// due-date reports, the analyses of accounts and documents, and the
// grouped multi-level balance (pages 29, 30, 35 to 41 and 75 of the
// settings dialog).
#pragma once

#include "ui/main/settings/usfTablePage.h"

#include <QList>

class TButton;
class TListBox;

// The ten period kinds of the summaries, in the order of TXDateLedgerKind.
extern const std::vector<const char*> PeriodKindItems;

// The period rule of a summary page: with days or a custom length the
// show-dates box is disabled, and the day count only with a custom length.
// keepCount: leaving the custom length keeps the stored count; otherwise
// it stores 0.
class TusfPeriodPage : public TusfTablePage {
 public:
  TusfPeriodPage(TComponent* owner, int pageId, std::vector<TusfField> fields, const char* kindList,
                 const char* showDates, const char* dayCount, bool keepCount);

 protected:
  void ApplyRules() override;
  void AfterStore() override;

 protected:
  void AfterLoad() override;

 private:
  QString countProp() const;
  const char *kindList_, *showDates_, *dayCount_;
  bool keepCount_;
  int loadedCount_ = 0;
};

#define VIVUR_USF_PAGE(Name, Base)    \
  class Name : public Base {          \
   public:                            \
    explicit Name(TComponent* owner); \
                                      \
   protected:                         \
    void ApplyRules() override;       \
  };
VIVUR_USF_PAGE(TusfBal, TusfTablePage)
VIVUR_USF_PAGE(TusfDueDateLedger, TusfTablePage)
#undef VIVUR_USF_PAGE

class TusfDateLedger : public TusfPeriodPage {
 public:
  explicit TusfDateLedger(TComponent* owner);
};
class TusfSetBrf : public TusfPeriodPage {
 public:
  explicit TusfSetBrf(TComponent* owner);
};
class TusfCFCAPBal : public TusfTablePage {
 public:
  explicit TusfCFCAPBal(TComponent* owner);
};
class TusfCFCLedger : public TusfTablePage {
 public:
  explicit TusfCFCLedger(TComponent* owner);
};
class TusfAnalysis : public TusfTablePage {
 public:
  explicit TusfAnalysis(TComponent* owner);
};
class TusfDocAnalysis : public TusfTablePage {
 public:
  explicit TusfDocAnalysis(TComponent* owner);
};
class TusfTransDocAnalysis : public TusfTablePage {
 public:
  explicit TusfTransDocAnalysis(TComponent* owner);
};

// The grouping levels of the grouped multi-level balance: a list of
// 16-bit codes (bits 8 to 11 the base, the low byte the level) kept in
// MLBGroups one per line. Levels are captioned and added through the
// balance module's registrations (SettingsProviders.h); without them the
// list shows the codes and adding is disabled.
class TusfMLBal : public TusfTablePage {
 public:
  explicit TusfMLBal(TComponent* owner);
  // The codes in list order.
  QList<int> Levels() const { return levels_; }

  TListBox* lb_Groups = nullptr;
  TButton *btn_Add = nullptr, *btn_Delete = nullptr, *btn_Up = nullptr, *bn_Down = nullptr;

  void btn_AddClick(TObject* Sender);
  void btn_DeleteClick(TObject* Sender);
  void btn_UpClick(TObject* Sender);
  void bn_DownClick(TObject* Sender);

 protected:
  void AfterLoad() override;
  void AfterStore() override;

 private:
  static QString caption(int code);
  void append(int code);
  void move(int by);
  QList<int> levels_;
};

// Registers the pages above with the settings dialog.
void RegisterBalSettingsPages();
