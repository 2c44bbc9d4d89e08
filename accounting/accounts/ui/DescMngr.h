// Description templates: a text with numbered placeholders such as ((08))
// (two opening parentheses, one or two digits, two closing ones) that a
// manager fills with the values of the line or document it describes.
// TBaseDescMngr is the engine every module's manager derives from: it owns
// one value object per supported id, parses a template and inserts the
// values' texts; a subclass says which ids exist, where their values come
// from (its look-up dataset, or what the editor sets) and how they read.
// TBaseInvDescMngr is the inventory sheets' and lines' base.
//
//   mngr->ClearValues();                  // before each line
//   mngr->FindValue(13)->SetValue(QVariant::fromValue(amount));
//   QString desc = templ;
//   mngr->Expand(desc);                   // placeholders replaced
//
// A value is loaded at most once until the values are cleared; a value that
// cannot be loaded reads as the empty text. Look-ups take their keys as
// parameters.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/StringList.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class TBaseDescMngr;
class TClientDataSet;

class TBaseDescValue {
 public:
  TBaseDescValue(TBaseDescMngr* mngr, int id) : mngr_(mngr), id_(id) {}
  int Id() const { return id_; }
  TBaseDescMngr* Mngr() const { return mngr_; }
  const QVariant& Value() const { return value_; }
  bool Assigned() const { return assigned_; }
  void SetValue(const QVariant& value);
  void Clear();
  // The value's text, loading it first when it is not assigned yet.
  QString GetText();

 private:
  TBaseDescMngr* mngr_;
  int id_;
  QVariant value_;
  bool assigned_ = false;
  bool tried_ = false;
};

class TBaseDescMngr : public TObject {
 public:
  TBaseDescMngr() = default;
  ~TBaseDescMngr() override;
  TBaseDescMngr(const TBaseDescMngr&) = delete;
  TBaseDescMngr& operator=(const TBaseDescMngr&) = delete;

  int Count() const { return int(values_.size()); }
  TBaseDescValue* Items(int index) const { return values_.at(size_t(index)).get(); }

  // The look-up dataset and its command text (the text after "select";
  // setting it clears the parameters).
  virtual TClientDataSet* GetQuery() = 0;
  virtual void SetQueryText(const QString& text) = 0;
  // The value object of an id; null when the manager has none.
  virtual TBaseDescValue* FindValue(int id);
  virtual void ClearValues();
  // Loads the value of an id from the manager's source; it may assign
  // several related ids at once.
  virtual void LoadValue(int id) = 0;
  virtual bool IsValueSupported(int id) = 0;
  // The text of an assigned value.
  virtual QString FormatValue(TBaseDescValue* value) = 0;

  // Replaces the template's placeholders by their values' texts.
  void Expand(QString& text);
  // An amount as descriptions show it: "/" as decimal point, the program's
  // thousands separator, a negative one in parentheses; with shift the
  // amount reads one hundred times larger (prices kept in hundredths).
  static QString FormatAmount(Currency amount, bool shift);

 protected:
  // Creates the value object of an id (in the order of the calls).
  TBaseDescValue* AddValue(int id);
  void RemoveValues() { values_.clear(); }
  // Runs a look-up with one key parameter on the look-up dataset and assigns
  // its columns, in order, to `ids`; a key below 1 or an empty result
  // assigns nothing. False when nothing was assigned.
  bool LoadRow(const QString& sql, int key, std::initializer_list<int> ids);
  // Opens the look-up dataset on `sql` with `params` ("?" in the text);
  // the caller reads and closes it.
  void OpenQuery(const QString& sql, const QVariantList& params);

 private:
  std::vector<std::unique_ptr<TBaseDescValue>> values_;
};

// Values of descriptions as they arrive from fields and editors.
Currency DescValueCurrency(const QVariant& value);
// A null or empty value reads as the empty text everywhere.
bool DescValueIsEmpty(const QVariant& value);
// A date value as a solar date text.
QString DescSolarDateText(const QVariant& value);

// Where a manager offers candidate descriptions (the standard descriptions
// dialog of voucher lines).
class IStdDescList {
 public:
  virtual ~IStdDescList() = default;
  virtual void AddDesc(const QString& text) = 0;
};

enum class TInvDescMode { Sheet, Line };

class TBaseInvDescMngr : public TBaseDescMngr {
 public:
  explicit TBaseInvDescMngr(TInvDescMode mode);
  TInvDescMode Mode() const { return mode_; }
  static int IdCount(TInvDescMode mode) { return mode == TInvDescMode::Sheet ? 9 : 34; }
  // The caption of an id in the template dialog; empty outside the mode.
  static QString GetValueCaption(TInvDescMode mode, int id);

  // The keys the look-ups start from; with RemapId28 id 28 reads id 26.
  // All reset by ClearValues.
  bool RemapId28 = false;
  int StockKey = 0, CenterKey = 0, SheetKindKey = 0, BatchKey = 0, MatKey = 0, RefLineKey = 0;

  TBaseDescValue* FindValue(int id) override;
  void ClearValues() override;
  void LoadValue(int id) override;
  bool IsValueSupported(int id) override;
  QString FormatValue(TBaseDescValue* value) override;
  virtual void LoadSheetValue(int id);
  virtual void LoadLineValue(int id);

  // The template of the first rule, by rule code, that covers the inventory
  // transaction kind; false when none has a template.
  bool FindTransDescRule(int transKind, QString& desc);

 private:
  void loadRefLine();
  TInvDescMode mode_;
};
