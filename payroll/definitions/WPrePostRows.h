// The control report before posting: the salaries of a month as the post
// would store them, computed by the server for one read and never stored.
// The report's definition (415) reads its main columns from the name
// "#_WTmpMainInf"; on every read of that definition through the dynamic
// provider the server
// - re-checks the caller's rights (facility 960, payroll usable),
// - picks, on the caller's confined connection, the persons the request's
//   values select (Month; FromNum, ToNum; NameSearch, SearchFromStart;
//   DeptNums; OUCodeFrom, OUCodeTo, OUCodePattern) and keeps those without
//   a main record of the month (judged over every record of the month),
// - runs the month's post program for each in the byte-code machine over
//   the server's connection,
// - and gives the statement the results as a row source of this read only:
//   the name becomes a table function of the call that reads the results
//   from one parameter bound for the call (a JSON text of the rows). No
//   table is made, so nothing outlives the call on a pooled connection and
//   no session sees another's rows.
// A request that carries statement text (AuxWhere, AuxJoin) is refused.
#pragma once

#include <QString>
#include <QVector>

class DbConnection;
class TDOMNode;
class TModuleSeam;
class TRequestEval;

namespace WPrePostRows {

inline constexpr int PrePostDDId = 415;
inline constexpr int PrePostFacility = 960;  // "گزارش کنترلي قبل از ثبت"
inline constexpr char TmpMainName[] = "#_WTmpMainInf";
// The alias the computed rows take in the statement.
inline constexpr char TmpMainAlias[] = "_WTmpMainInf";
inline constexpr char SWPrePostAuxSQL[] = "Sys Error: the control report takes no statement text (AuxWhere, AuxJoin)";
inline constexpr char SWPrePostTimeOut[] = "محاسبه گزارش کنترلي قبل از ثبت در زمان مجاز به پايان نرسيد.";
inline constexpr char SWPrePostPrgTitle[] = "برنامه ثبت حقوق ماه %1";
inline constexpr char SWPrePostNoPrg[] =
    "برنامه ثبت حقوق مناسب براي ماه %s يافت نشد. براي اين ماه و هيچيک از ماههاي پيش از آن، برنامه ثبت حقوق (در "
    "روشهاي محاسبه دستمزد) نوشته نشده است.";
inline constexpr char SWPrePostPrgNotCompiled[] =
    "برنامه ثبت حقوق ماه %s، تفسير (کامپايل) نشده است يا فيلدهاي بکار رفته در آن پس از نوشته شدن برنامه اصلاح يا "
    "حذف شدهاند.";

// The persons' filter of a request, read from its root element; raises
// on a value that is not what it must be.
struct TWPrePostFilter {
  int Month = 0;
  qint64 FromNum = 0, ToNum = 0;
  QString NameSearch;
  bool SearchFromStart = false;
  QVector<qint64> DeptNums;
  QString OUCodeFrom, OUCodeTo, OUCodePattern;
  static TWPrePostFilter Read(const TDOMNode& root);
};

// The name of the parameter the computed rows are bound to.
inline constexpr char RowsParam[] = "wpp_Rows";

// The computed rows as a row source of the backend: a parenthesized select
// (it stands for the name) that reads them from the value bound to
// ":wpp_Rows", a JSON array of the rows' arrays (empty, and not read, when
// there is no row).
struct TWPrePostRowSource {
  QString Select;
  QString Rows;
};

// The computed rows of a filter as a row source. confined: the caller's
// connection for the persons' pick; server: the machine's. deadlineMs: the
// run's time bound from now (0: none), past which it is refused with
// SWPrePostTimeOut. The rows: every column of _WMainInf as the post would
// store it (mi_Key the person's key negated: no stored record has it), and
// the personnel value columns of kind 2 as the run left them.
TWPrePostRowSource ComputeRowSource(DbConnection& confined, DbConnection& server, TRequestEval& eval,
                                    const TWPrePostFilter& filter, int deadlineMs, int* personCount = nullptr);

// Hooks the module's dynamic provider.
void Attach(TModuleSeam& seam);

}  // namespace WPrePostRows
