// The payroll data-definition manager. A payroll screen's dataset carries
// columns of several field groups at once (personnel values with the
// month's main salary values, main values with their back-pay differences,
// the events of one kind with their person's values); TWDDMngr builds that
// data definition from a parameter set: a master definition on the table of
// its base group, the further groups its rows carry joined by their keys,
// an optional detail, the fixed columns copied from the dataset patterns
// and one column per payroll field. Wage programs that run over the rows
// ask it for their variable columns and mark the columns they read.
//
//   TWDDParams p;
//   p.MstBaseGroup = 1;
//   p.MstGroups = (1 << 2) | (1 << 3);
//   auto mngr = TWDDMngr::New(p);       // raises a Sys Error for a parameter set it cannot build
//   TDataDef* dd = mngr->DataDef();     // "WDDDataDef", master "WDDMstDSD"
//
// The fixed columns come from the patterns' module, which names itself
// through SetWDDPatternSource when it is made.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class TComponent;
class TDataDef;
class TDataSetDef;
class TDDField;
class TWFSParams;
class TObject;
class TStrings;
class TWDataSetDef;
class TWDDField;
class TWSymbols;

inline constexpr char SWReportPrgNotFound[] = "برنامه انتخاب شده براي فرم گزارش يافت نشد (يا حذف شده است).";
inline constexpr char SWPrgNotCompiled[] =
    "برنامه انتخاب شده براي فرم گزارش، تفسير (کامپايل) نشده است. احتمالا متن برنامه داراي خطا ميباشد. "
    "\r\rيادآوري ميکنيم که اين برنامه يکي از \"ساير برنامهها\" است.\r\rکد برنامه: %d\rنام برنامه: %s";
inline constexpr char SWPrgFieldsChanged[] =
    "فيلدهاي بکار رفته در برنامه انتخاب شده براي فرم گزارش، پس از نوشته شدن برنامه اصلاح يا حذف شدهاند.\rبرنامه "
    "در اين شرايط قابل استفاده نيست و لازم است تا مجددا آنرا تفسير نماييد.\r\rيادآوري ميکنيم که اين برنامه يکي از "
    "\"ساير برنامهها\" است.\r\rکد برنامه: %d\rنام برنامه: %s";
inline constexpr char SWSymbolsFieldsChanged[] =
    "فيلدهاي بکار رفته در برنامه زير، پس از نوشته شدن برنامه اصلاح يا حذف شدهاند.\r\r%s\r\rبرنامه در اين شرايط "
    "قابل استفاده نيست و لازم است تا مجددا آنرا تفسير نماييد.";
inline constexpr char SWDisplayOrderCaption[] = "رديف";

// The pattern dataset definition of a name ("dsd_WFixInfPat", ...);
// nullptr when there is none.
using TWDDPatternSource = std::function<const TDataSetDef*(const QString& name)>;
void SetWDDPatternSource(TWDDPatternSource source);

// The payroll field chooser (the field-selection dialog registers it):
// shows the columns params offers and answers true with the chosen ones'
// definitions in chosen; false when cancelled.
using TWFieldChooser = std::function<bool(TWFSParams& params, QList<TDDField*>& chosen)>;
void SetWFieldChooser(TWFieldChooser chooser);
const TWFieldChooser& WFieldChooser();

class TWDDParams {
 public:
  virtual ~TWDDParams() = default;
  virtual void Assign(const TWDDParams& source) { *this = source; }

  TDataDef* DataDef = nullptr;
  int TransKindKey = 0;
  bool SimplifiedFix = false;
  QString MstDesc;
  int MstBaseGroup = 0;
  unsigned MstGroups = 0;  // bit n: group n
  bool MstEditable = false;
  QString MstLinkField;
  bool HasEffDet = false;
  QString DetDesc;
  int DetBaseGroup = 0;
  unsigned DetGroups = 0;
  bool DetEditable = false;
  QString DetLinkField;
  bool RunPrgOnDet = false;
  bool UseTmpMain = false;
  bool FieldsOnly = false;
};

class TWDDMngr {
 public:
  virtual ~TWDDMngr();
  TWDDMngr(const TWDDMngr&) = delete;
  TWDDMngr& operator=(const TWDDMngr&) = delete;

  // Made and built; a parameter set that cannot be built raises its Sys
  // Error and no manager results.
  template <class M = TWDDMngr>
  static std::unique_ptr<M> New(const TWDDParams& params) {
    std::unique_ptr<M> m(new M());
    m->build(params);
    return m;
  }

  const TWDDParams& Params() const { return *params_; }
  TDataDef* DataDef() const { return dataDef_; }
  TWDataSetDef* MstDSD() const { return mst_; }
  TWDataSetDef* EffDetDSD() const { return det_; }

  static QString TableNameOf(int group, int transKindKey, bool useTmpMain);
  // Covered by the master or the detail; whether by the detail, and
  // whether it is the editable base group of either.
  bool GetFieldGroupSet(int group, bool* inDetail = nullptr, bool* editableBase = nullptr) const;
  bool DetailHasFix() const;
  bool GetRunPrgOnDet() const { return params_->RunPrgOnDet; }
  int GetTransKindKey() const { return params_->TransKindKey; }
  bool IsFieldsOnly() const { return params_->FieldsOnly; }

  // The other program's variable columns, unmarked, on the definition its
  // programs run on.
  void LoadRunProgramVars(int otherPrgKey);
  // A report's program bound to the definition programs run on (and to a
  // screen's run-time copy of it, when given): its variable columns added
  // and the columns it reads marked used; 0 unbinds.
  void BindReportProgram(int otherPrgKey, TWDataSetDef* runtimeCopy = nullptr) {
    AddGroupFields(VarsDef(), otherPrgKey);
    if (runtimeCopy && runtimeCopy != VarsDef())
      AddGroupFields(runtimeCopy, otherPrgKey);
  }
  // The other program whose variables the columns carry (0: none), and the
  // definition they are on.
  int OtherPrgKey() const { return otherPrgKey_; }
  TWDataSetDef* VarsDef() const { return params_->RunPrgOnDet && det_ ? det_ : mst_; }
  // Checks and applies a symbol text the caller holds.
  void ApplySymbolsText(TWDataSetDef* def, const QString& prgDesc, int prgKind, bool markUsed, bool replaceVars,
                        const QString& symbolText);
  // The columns the program's symbols read get AlwaysUsed.
  void MarkUsedFields(TWDataSetDef* def, const TWSymbols& symbols);
  // A stored form's reference to "WDDDataDef", "WDDMstDSD" or "WDDDetDSD";
  // nullptr for any other name.
  TComponent* ResolveStoredName(const QString& name) const;
  // The list-search box's columns (a combo or list box whose objects are
  // column definitions) through the field chooser, the master's or the
  // detail's: the box selects the first chosen column, else the column it
  // showed, else its first item, and its change (combo) or click (list)
  // handler runs. False, with the box untouched, while no chooser is
  // registered.
  bool ShowFieldChooser(bool detail, TObject* box, QChar searchKey, const QString& text);

 protected:
  TWDDMngr() = default;
  // Slots in order.
  virtual std::unique_ptr<TWDDParams> CreateParams() { return std::make_unique<TWDDParams>(); }
  virtual void ApplyDisplayOrder(TWDataSetDef* def);
  virtual void BuildMasterDef();
  virtual void BuildDetailDef();
  virtual void AddGroupFields(TWDataSetDef* def, int otherPrgKey) { addGroupFields(def, otherPrgKey, true); }

 private:
  void build(const TWDDParams& params);
  void buildDef(TWDataSetDef* def, int baseGroup, unsigned groups, bool editable);
  void addGroup(TWDataSetDef* def, int group, int baseGroup, bool editable, bool onBase);
  void addLinkJoin(TWDataSetDef* def, int from, int to);
  void mergePattern(TWDataSetDef* def, const char* name, int group, bool onBase);
  void addGroupFields(TWDataSetDef* def, int otherPrgKey, bool markUsed);
  bool covers(unsigned groups, int base, int group) const { return base == group || (groups & (1u << group)); }

  std::unique_ptr<TWDDParams> params_;
  TDataDef* dataDef_ = nullptr;
  TWDataSetDef* mst_ = nullptr;
  TWDataSetDef* det_ = nullptr;
  int otherPrgKey_ = 0;
};

// The options of the payroll field chooser over a manager's columns.
class TWFSParams {
 public:
  TWDDMngr* Mngr = nullptr;
  bool Detail = false;
  bool MultiSelect = false;
  TStrings* Items = nullptr;  // objects: the field definitions offered
  QChar SearchKey;
  unsigned Categories = 0x7fff;
  bool CategoriesLocked = false;
  unsigned DataTypes = 0x3fff;
  unsigned DisabledDataTypes = 0;
  bool DataTypesLocked = false;
  unsigned FixKinds = 7;
  bool FixKindsLocked = false;
  unsigned MainKinds = 7;
  bool MainKindsLocked = false;
  unsigned MainRefKinds = 7;
  bool MainRefKindsLocked = false;
  int EnumGroupKey = 0;
  bool PlainCategoryCaptions = false;

  // The entry of Items whose field definition is the column; -1 when none.
  int FindItemIndex(const QString& fieldName) const;
  // The chooser's category of a column (0 to 14).
  static int FieldCategory(const TWDDField* field);
};
