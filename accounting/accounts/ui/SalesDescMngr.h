// Descriptions of sales documents and their lines. TBaseSalesDescMngr knows
// the 56 placeholders of a sales document (the sheet, its contract, the
// customer, representative and agent, the line's goods or service) and
// reads them from the document's provider, or looks them up by key when the
// document does not carry them. TSTDRDescMngr describes the current line
// with the first sales line description rule (by rule code) whose
// conditions the line meets, and offers every matching rule's text to the
// standard descriptions dialog.
//
//   TSTDRDescMngr mngr(provider);
//   for (each line of provider->GetMainLinesDataSet()) {
//     mngr.ResetLineValues();
//     mngr.ApplyLineDesc();        // tr_Desc, when a rule gives a text
//   }
#pragma once

#include "accounting/accounts/ui/DescMngr.h"

#include <functional>
#include <memory>

class TField;
class TOrvaCDS;
class TSDDataProvider;

inline constexpr int SalesDescIdCount = 56;

// Captions of the enumerations the sales placeholders show.
QString SalesDebSideCaption(int debSide);  // 0 customer, 1 representative, 2 agent
QString MatKindCaption(int isService);     // 0 not set, 1 goods, 2 service
QString SalesADRKindCaption(int kind);     // add and deduct rule kinds 0..7

class TBaseSalesDescMngr : public TBaseDescMngr {
 public:
  explicit TBaseSalesDescMngr(TSDDataProvider* provider);
  ~TBaseSalesDescMngr() override;
  TSDDataProvider* Provider() const { return provider_; }
  static QString GetValueCaption(int id);
  // Whether the document has a contract class (ids 5 to 12 exist).
  bool HasContractValues();

  // Its own dataset on the free-command provider of the application's
  // request dataset, made on first use.
  TClientDataSet* GetQuery() override;
  void SetQueryText(const QString& text) override;
  void LoadValue(int id) override;
  bool IsValueSupported(int id) override;
  QString FormatValue(TBaseDescValue* value) override;
  virtual void FillStdDescs(IStdDescList* dlg) {}

 protected:
  // Makes the value objects of the ids the manager supports; a subclass
  // that supports fewer calls it again from its constructor.
  void CreateValues();
  // The header field of an item, null when the header has none.
  TField* HeaderField(const QString& name);
  using TFieldFinder = std::function<TField*(const QString&)>;
  TFieldFinder HeaderFinder();
  // The value of `id` from its own field when `find` has it; otherwise the
  // look-up by the key field sets every id of the group (`queryIds`, in
  // the query's column order), and the group's fields that exist win.
  void LoadGroup(int id, const TFieldFinder& find, std::initializer_list<std::pair<int, const char*>> items,
                 const char* keyItem, const QString& sql, std::initializer_list<int> queryIds);
  void LoadFixedText(int id, const char* keyItem, const char* text);
  // The centre code and name of ids (code, code + 1) from the header items
  // `prefix` + Code/Name, else by `prefix` + Key.
  void LoadCenter(int id, int codeId, const QString& prefix);
  void LoadCustName();
  void LoadCustEcoCode();
  // The customer's address-book column: the header dataset's field of it
  // when there is one, else by the customer's detail key.
  QVariant CustAddressBookValue(const QString& column);

 private:
  TSDDataProvider* provider_;
  std::unique_ptr<TOrvaCDS> query_;
};

class TSTDRDescMngr : public TBaseSalesDescMngr {
 public:
  explicit TSTDRDescMngr(TSDDataProvider* provider);
  bool IsValueSupported(int id) override;
  void LoadValue(int id) override;
  void FillStdDescs(IStdDescList* dlg) override;

  // The rule query for the current line (the free query's text, without
  // "select"), limited to one row when only the first rule is wanted.
  QString BuildRuleQuery(bool firstOnly);
  // The expanded template of the first matching rule; empty when none.
  QString GetLineDesc();
  // Writes GetLineDesc into the line's tr_Desc when it gives a text.
  void ApplyLineDesc();
  // Clears the line's values: every id but the document's (1-34, 54-56),
  // and the payment method (19-21), which this manager reads from the line.
  void ResetLineValues();

 private:
  TField* LineField(const QString& name);
  // Runs the rule query on the application's request dataset and hands
  // each template to `take`, until it returns false.
  void ForEachRule(bool firstOnly, const std::function<bool(const QString&)>& take);
};
