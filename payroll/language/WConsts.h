// Constants tables and their XML form. A calculation method of a month
// keeps its constants (numbered values of a decimal, integer, date, time,
// date-time or duration type) as the text of a _VQXML root (sp_TC of
// _WSysPrgs); a month without a table of its own uses the latest earlier
// month's. Numbers are written with "." and 17 significant digits, so that
// they read back exactly whatever the application's number format.
#pragma once

#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

class TDataSet;
class TDOMDocument;

inline constexpr char SWConstWrongType[] = "Sys Error: Wrong Data Type in TWConst!";
inline constexpr char SWNoConstsForMonth[] = "مقادير ثابت مناسب براي اين ماه در سيستم تعريف نشده است.";

// An owning list that reads and writes itself as the text of a _VQXML root.
class TXMLObjectList {
 public:
  virtual ~TXMLObjectList();
  virtual void LoadFromXML(TDOMDocument& doc) = 0;
  virtual void SaveToXML(TDOMDocument& doc) = 0;
  // The root element's text only, no declaration; an empty list (IsBlank)
  // is an empty text.
  void SaveToXMLText(QString& text);
  // Clears first; an empty text leaves the list empty.
  void LoadFromXMLText(const QString& text);

 protected:
  virtual bool IsBlank() const = 0;
  virtual void ClearItems() = 0;
};

class TWConst {
 public:
  // Raises SWConstWrongType for a type other than 4, 5, 10, 11, 12 and 13.
  TWConst(int num, const QString& name, int type, double valD, int valI);
  double Value() const;
  double DatePart() const;
  double TimePart() const;

  int Num;
  QString Name;
  int Type;
  double Val_D;
  int Val_I;
};

class TWConsts : public TXMLObjectList {
 public:
  int Count() const { return int(items_.size()); }
  TWConst* Items(int i) const { return items_.at(size_t(i)).get(); }
  TWConst* FindByNum(int num) const;
  TWConst* Add(std::unique_ptr<TWConst> c);
  void Clear() { items_.clear(); }
  void LoadFromXML(TDOMDocument& doc) override;
  void SaveToXML(TDOMDocument& doc) override;

 protected:
  bool IsBlank() const override { return items_.empty(); }
  void ClearItems() override { Clear(); }

 private:
  std::vector<std::unique_ptr<TWConst>> items_;
};

// A Val_D text: "." or the application's decimal separator; unreadable is 0.
double ReadWConstNumber(const QString& text);
QString WConstNumberText(double v);

// The constants a program of a month sees.
class TWConstMngr {
 public:
  explicit TWConstMngr(int month) : Month(month) {}
  virtual ~TWConstMngr();
  TWConstMngr(const TWConstMngr&) = delete;
  TWConstMngr& operator=(const TWConstMngr&) = delete;

  // Second step of making one (the query is the concrete manager's): the
  // month whose constants apply, and its constants. Raises
  // SWNoConstsForMonth when no month up to Month has a table.
  void Start();
  // Nothing for the same month; reloads when the month of the constants changes.
  void SetMonth(int m);
  void GetConstName(int num, QString& text) const;
  double GetConstValue(int num) const;
  bool HasConst(int num) const { return Consts.FindByNum(num) != nullptr; }

  virtual std::unique_ptr<TDataSet> OpenQuery(const QString& sql, const QVariantList& params) = 0;

  int Month;
  int EffMonth = 0;
  TWConsts Consts;

 private:
  int findConstMonth(int m);
  void load();
};
