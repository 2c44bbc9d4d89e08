// The requests that fill a saved draft sheet with goods lines the server
// computes, each in the call's one transaction:
//
//   174  an opening sheet (class 2) gets one line per goods item of a
//        description: code range, name or code pattern, batch-based only,
//        one unit, related to the sheet's warehouse itself or through a
//        group, in code or name order; NonDupMats leaves out goods already
//        on the sheet. Reply: Cnt, NoMFPCnt, NoStockDetCnt, NoBatchCnt.
//   186  an opening sheet takes over the end-stock lines of a closing sheet
//        (class 3) of the same warehouse from the year before (in the
//        books' first year, from that year), amounts and prices.
//   206  an opening sheet gets one line per goods item and batch with what
//        the warehouse held at the end of the previous fiscal year, the
//        closing sheets' lines left out with XCIA. Reply as 174.
//   208  a stock-count sheet (class 4) is compared with the goods amounts
//        file another installation exported for its warehouse, the file's
//        root under the request's: surplus (39) and shortage (38) lines
//        for exactly the differences. Reply: AddedCnt and the lists
//        _MissedMats/_Mat, _MissedInvBatches/_InvBatch, _SpMismatches/_Mat.
//
//   <Req ArtKey="41" Kind="0" StCode="01" EndCode="09" StockKey="3"
//        BatchKey="2" Desc=".." NonDupMats="-1"/>                  (174)
//   <Req SrcKey="40" DstKey="41"/>                                  (186)
//   <Req ArtKey="41" StockKey="3" StDate="44562" EndDate="44926"
//        CondKind="2" StCode="01" EndCode="09" CodePat="0%" XCIA="-1"/> (206)
//   <Req MatStCode="01" MatEndCode="09" MatCodePat="0%" TransDesc=".."
//        CFYStDate="45292" CFYEndDate="45657" ArtKey="41" StockKey="3">
//     <_VQXML StockCode="12"><_NonSpDetMats><_MatInh MatCode="01"
//       InvBatchCode="2" Amount="3" Price="12"/></_NonSpDetMats>
//       <_SpDetMats><_MatInh .. SerialNum="A7" ItrDate="45300" ../>
//       </_SpDetMats></_VQXML></Req>                              (208)
//
// 208 compares, for the goods of the code range and pattern, what the
// warehouse holds from the start of the fiscal year CFYStDate..CFYEndDate
// (its last day included) to the sheet's date, every state and the sheet's
// own lines counted (a second run finds nothing more), per goods and
// batch, and for goods priced by specific identification per serial number
// of the incoming lines (the file's ItrDate is checked but not compared: a
// surplus comes in on the sheet's day under the file's serial number, and
// the next comparison finds it there). A place the file holds more of gets
// a surplus priced at the file's value of the excess; a place it holds
// less of, or does not name, a shortage, of specially identified goods
// taken from their oldest incoming lines first, each named. Codes the database lacks (or that name a group or a
// service), batches it lacks and goods whose specific identification
// differs from the file's are listed and left out. The file is read with
// limits (MaxExportedLines lines, MaxExportedBytes of attribute text, no
// element below a goods line) and refused whole when it breaks them.
//
// Each line's stock account and details come from the goods' posting
// pattern for the warehouse (MatFinPatQueries.h); goods whose pattern has
// no stock row, whose row needs the warehouse's detail the warehouse lacks,
// or batch-based goods without a batch are counted and left out (208, whose
// reply has no counts, refuses such a goods item by its code). The caller
// needs 497, full use of inventory, the edit facility of opening sheets (of
// count sheets for 208; 506 besides for another department's), a draft
// sheet he reads, of the session's fiscal year and outside the protected
// and finally posted periods, that no other session holds open. Every text
// and code is bound as a value. A refusal leaves the sheet as it was.
#pragma once

class DbConnection;
class TDOMNode;
class TModuleSeam;

namespace InvArtFillRequests {

enum : int {
  MultiMatReqNo = 174,
  ClosingImportReqNo = 186,
  PrevFYAmountsReqNo = 206,
  ExportedCompareReqNo = 208,
  // Changing goods amounts in sheets; editing opening sheets, sheets of
  // other departments.
  FacInvArtAmounts = 497,
  FacOpenningInvArtEdit = 485,
  FacInvArtOtherDeptEdit = 506,
  // Editing stock-count sheets.
  FacCountingInvArtEdit = 492,
  // What request 208 takes of an exported file.
  MaxExportedLines = 100000,
  MaxExportedBytes = 16 * 1024 * 1024,
};

inline constexpr char SFillNotDraft[] = "برگه بايد در وضعيت \"پيش نويس\" باشد.";
inline constexpr char SFillSheetMissing[] = "برگه يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SFillWrongClass[] = "Sys Error: the sheet is not of the request's class";
inline constexpr char SFillFirstFY[] =
    "برگه موجودي ابتداي دوره مربوط به نخستين سال مالي سيستم است. فراخواني موجودي سال مالي قبل ميسر نيست.";
inline constexpr char SFillClosingNotPrevFY[] =
    "برگه موجودي انتهاي دوره انتخاب شده مربوط به سال مالي قبل از سال مالي برگه موجودي ابتداي دوره نميباشد.";
inline constexpr char SFillClosingOtherStock[] =
    "انبار برگه موجودي انتهاي دوره با انبار برگه موجودي ابتداي دوره يكسان نيست.";
// {goods code}
inline constexpr char SFillClosingNoAccount[] =
    "حساب و تفصيليهاي اصلي موجودي كالاي \"%1\" براي انبار برگه در الگوي عمليات مالي آن تعيين نشده است.";

inline constexpr char SFillExportedOtherStock[] = "انبار برگه انبارگرداني با انبار درج شده در فايل صادره تطابق ندارد.";
// {what is wrong}
inline constexpr char SFillExportedBad[] = "Sys Error: the exported goods amounts file is not valid (%1)";
inline constexpr char SFillExportedTooLarge[] =
    "Sys Error: the exported goods amounts file is larger than the server takes (%1 goods lines, %2 bytes)";

// The lines of 174 and 206 on a stored opening sheet (its voucher's key)
// and the reply's counts, on the caller's connection, the rights judged by
// the caller (the benchmark's entry).
void FillMultiMat(DbConnection& conn, int artKey, const TDOMNode& req, const TDOMNode& rep);
void FillPrevFYAmounts(DbConnection& conn, int artKey, const TDOMNode& req, const TDOMNode& rep);

void Register(TModuleSeam& seam);

}  // namespace InvArtFillRequests
