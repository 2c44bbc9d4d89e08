#include "client/AccRequestEval.h"

#include "client/MeanDateDocRights.h"
#include "platform/db/DbReadScope.h"
#include "platform/db/DbValue.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Variant.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

// One served data definition: its table and the rule of each operation.
// Rules: "yes", "no", facility numbers joined by " or " / " and ", the row
// checks "I-art" ... "D-det", "cm:<kind>" (a check mark of that kind stays
// one), "full0" (full use of accounting; "full3" of sales and so on),
// "full:0,1" (full use of either kind), "I-art@k" ... "D-art@k" (the voucher
// checks of module k), "void" (a change of an instrument's voided flag needs 573), "cancel" (a change of
// a receipt's cancel flag needs 334), "rctart" (a receipt names a voucher its writer reads), and the three
// dataset forms
// "lines:<dataset>|<rule>" (the lines dataset's rows are allowed, other rows follow the rule),
// "nolines:<dataset>|<rule>" (its rows are refused, other rows follow the
// rule), "desclines:<dataset>|<rule>" (its rows may only change their
// descriptions, under a voucher that passes the rule; other rows follow the
// rule) and "only:<dataset>|<rule>" (that dataset's rows follow the rule,
// other rows are allowed); "oth:<column>:<facility>" (a row whose user
// column names another user needs the facility), "dept:<column>:<facility>"
// (a row whose department column, as stored or as written, is not one of
// the caller's departments needs the facility), "fixdept:<column>:<facility>"
// (the same for the department of the person, as stored, that the row's
// person column names before and after the change) and "keep:<columns>" (the
// change gives none of the columns a new value), "unchanged" (it gives no
// column a new value), "cols:<columns>" (it gives no other column a new
// value), "filled:<columns>" (a value it gives one of them is a text that
// is not empty), "recline" (a voucher line the caller reads, whose numbers
// change only under a voucher its writer's rules let change) and
// "of:<column>=<master column>" (a nested row stored under the master it is
// written with and naming no other), "I-wtr" ... "D-wtr" (a wage event's
// confirmed, other-department and other-user checks), "wrvalues" (only the
// monthly variable values of a person change, none required left empty),
// "bpwrposter:<facility>" (a back-pay worksheet row whose salary another
// user posted needs the facility), "bpwrvalues" (only the worksheet row's
// reference values change).
struct DDRule {
  int ddId;
  const char* table;
  const char* read;
  const char* insert;
  const char* modify;
  const char* del;
};

// What reconciliation and clearing write of a voucher line.
#define RECON_LINE_COLUMNS "tr_CheckMarks,tr_CheckRef,tr_DueNum,tr_RefNum,tr_OtherNum"

// What a saved discrepancy statement keeps when its description changes.
#define RECON_KEPT_COLUMNS \
  "rc_Date,tc_ExtDate,rc_AccKey,rc_DetKey,rc_BitNum,rc_Rem,rc_ExtRem,rc_CurrUnit,rc_BalRem,rc_StatusStr"

// A calculation method's part columns: each program's source, code and
// symbols and the constants table, with their stamps.
#define WSYSPRG_PART_COLUMNS                                                                                    \
  "sp_PostSrc,sp_PostZex,sp_PostSymbols,sp_PostInserter,sp_PostModifier,sp_PostDateTime,sp_PostModifyDateTime," \
  "sp_DepostSrc,sp_DepostZex,sp_DepostSymbols,sp_DepostInserter,sp_DepostModifier,sp_DepostDateTime,"          \
  "sp_DepostModifyDateTime,sp_TC,sp_TCInserter,sp_TCModifier,sp_TCDateTime,sp_TCModifyDateTime"

// A voucher pattern's program with its stamps.
#define WFINPAT_PRG_COLUMNS \
  "fp_PrgSrc,fp_PrgZex,fp_PrgSymbols,fp_PrgDateTime,fp_PrgInserter,fp_PrgModifyDateTime,fp_PrgModifier"
#define WTRANSFINPAT_PRG_COLUMNS                                                                      \
  "trfp_PrgSrc,trfp_PrgZex,trfp_PrgSymbols,trfp_PrgDateTime,trfp_PrgInserter,trfp_PrgModifyDateTime," \
  "trfp_PrgModifier"

const DDRule kDDRules[] = {
    {2, "_CalenOccasions", "3", "3", "3", "3"},
    {3, "_CalenLunar", "4", "4", "4", "4"},
    // A note of another user or for all users needs 2 as well (the row
    // checks "I-note" ... "D-note").
    {4, "_CalenNotes", "1", "1 and I-note", "1 and M-note", "1 and D-note"},
    // Rows of administrators, of the caller and of his groups stay out of
    // reach of other holders ("usr", "udl").
    {5, "_Users", "7", "7 and usr", "7 and usr", "7 and usr"},
    {6, "_UsersDenyList", "8", "8 and udl", "8 and udl", "8 and udl"},
    {7, "_Units", "yes", "10", "10", "10"},
    {8, "_CurrUnits", "yes", "11", "11", "11"},
    {10, "nv_AddrBookRelNames", "820", "no", "820", "no"},
    {11, "_GeoLocs", "25", "26", "27", "28"},
    {12, "_AddressBook", "29", "30", "31", "32"},
    {13, "nv_AddrBookRels", "29", "31", "31", "31"},
    // Reminders need no facility: every user keeps his own and addresses
    // others' (the reminder requests ask for none either).
    {14, "_OrvaReminders", "yes", "yes", "yes", "yes"},
    {103, "_Accs", "141", "I-acc", "M-acc", "D-acc"},
    {104, "_Dets", "171", "I-det", "M-det", "D-det"},
    // The projects: read with 204; written with it and full use of a
    // software kind that makes vouchers, the detail part as a detail under
    // its group.
    {105, "_Projects", "204", "204 and artsw", "204 and artsw", "204 and artsw"},
    {106, "nv_DetsProjects", "204", "204 and artsw and I-prj", "204 and artsw and M-det", "204 and artsw and D-det"},
    {107, "_Depts", "yes", "210", "210", "210"},
    {108, "_Arts", "101", "lines:TransesDS|I-art", "lines:TransesDS|M-art", "lines:TransesDS|D-art"},
    {109, "_Transes", "118", "no", "no", "no"},
    {110, "_Accs", "218", "no", "no", "no"},
    {111, "_Dets", "219", "no", "no", "no"},
    {112, "_Transes", "223", "no", "no", "no"},
    {113, "_Accs", "225", "no", "no", "no"},
    {114, "_Accs", "148", "no", "148 and full0 and M-acc", "no"},
    {115, "_Dets", "178", "no", "178 and full0 and M-det", "no"},
    {116, "_AccSets", "211 or 865", "lines:AccSetLinesDS|211", "lines:AccSetLinesDS|211",
     "lines:AccSetLinesDS|211 and 212"},
    {117, "_DetSets", "213 or 866", "lines:DetSetLinesDS|213", "lines:DetSetLinesDS|213",
     "lines:DetSetLinesDS|213 and 214"},
    {118, "_Accs", "227", "no", "no", "no"},
    // The summary of receipts, payments and balance, opened from the
    // eight-column balance window.
    {590, "_Accs", "227 and 572", "no", "no", "no"},
    {119, "_Dets", "226", "no", "no", "no"},
    {120, "_Dets", "228", "no", "no", "no"},
    {121, "_Accs", "245", "no", "no", "no"},
    {122, "_Dets", "247", "no", "no", "no"},
    {123, "_Dets", "246", "no", "no", "no"},
    {124, "_Accs", "245", "no", "no", "no"},
    {125, "_Dets", "247", "no", "no", "no"},
    {126, "_Accs", "245", "no", "no", "no"},
    {127, "_Dets", "247", "no", "no", "no"},
    {128, "_Accs", "245", "no", "no", "no"},
    {129, "_Dets", "247", "no", "no", "no"},
    {130, "_Dets", "246", "no", "no", "no"},
    {131, "_Transes", "220", "no", "no", "no"},
    {132, "_Accs", "221", "no", "no", "no"},
    {133, "_Dets", "222", "no", "no", "no"},
    {134, "_Accs", "240", "no", "no", "no"},
    {135, "_Dets", "241", "no", "no", "no"},
    {136, "_AccSets", "242", "no", "no", "no"},
    {137, "_DetSets", "243", "no", "no", "no"},
    // The financial operation centres and the receipt and payment entities:
    // master data every user reads; written only with full use of receipts
    // and payments, as the lists allow.
    {155, "_OpCenters", "324", "325 and full1", "325 and full1", "326 and full1"},
    {156, "_CFCAccPacks", "327", "328 and full1", "328 and full1", "329 and full1"},
    {157, "_CFCChequeBooks", "337", "338 and full1", "338 and full1", "339 and full1"},
    // Receipt categories are defined under one facility; a receipt is
    // written for a voucher its writer reads, and its cancel flag changes
    // with 334 besides.
    {159, "_RctCats", "336", "336 and full1", "336 and full1", "336 and full1"},
    {160, "_Rcts", "330", "331 and full1 and rctart", "332 and full1 and rctart and cancel", "333 and full1"},
    // Receipt and payment instruments: a change of the voided flag needs
    // 573 besides; the events of one instrument are read only.
    {158, "_CFCDocs", "340", "341 and full1 and void", "342 and full1 and void", "343 and full1"},
    {171, "_CFCDocs", "366", "no", "no", "no"},
    // The reports of one entity: its operations in detail, its ledger (line
    // by line and per voucher) and its summary by date periods and by due date; read only.
    {172, "_CFCAccPacks", "345", "no", "no", "no"},
    {173, "_CFCAccPacks", "346", "no", "no", "no"},
    {174, "_CFCAccPacks", "346", "no", "no", "no"},
    {175, "_CFCAccPacks", "348", "no", "no", "no"},
    {180, "_CFCAccPacks", "356", "no", "no", "no"},
    // The entity balance: read only.
    {161, "_CFCAccPacks", "347", "no", "no", "no"},
    // The operations of an account, a detail account and an entity split by
    // due date: read only.
    {162, "_Accs", "349", "no", "no", "no"},
    {163, "_Dets", "350", "no", "no", "no"},
    {164, "_CFCAccPacks", "351", "no", "no", "no"},
    // The analyses by receipt and payment instruments, totals and lines
    // grouped by instrument: read only, with the facility of the account's,
    // the detail's or the entity's analysis.
    {165, "_Accs", "357", "no", "no", "no"},
    {166, "_Dets", "358", "no", "no", "no"},
    {167, "_CFCAccPacks", "359", "no", "no", "no"},
    {168, "_Accs", "357", "no", "no", "no"},
    {169, "_Dets", "358", "no", "no", "no"},
    {170, "_CFCAccPacks", "359", "no", "no", "no"},
    // The operations check of the instruments: read only.
    {183, "_CFCDocs", "372", "no", "no", "no"},
    // The due-date status of an account and of a detail account: read only.
    {176, "_Accs", "352", "no", "no", "no"},
    {177, "_Dets", "353", "no", "no", "no"},
    // The due-date status of an account set and of a detail set: read only.
    {178, "_AccSets", "354", "no", "no", "no"},
    {179, "_DetSets", "355", "no", "no", "no"},
    // The allowed details of an account: its rows and its own row are
    // judged by accDetRelRule on the stored rows.
    {138, "_Accs", "149 and 141", "rel", "rel", "rel"},
    {139, "_AccCodeSets", "267", "lines:AccCodeSetLinesDS|267", "lines:AccCodeSetLinesDS|267",
     "lines:AccCodeSetLinesDS|267 and 268"},
    {140, "_DetCodeSets", "269", "lines:DetCodeSetLinesDS|269", "lines:DetCodeSetLinesDS|269",
     "lines:DetCodeSetLinesDS|269 and 270"},
    {141, "_AccCodeSetLines", "225 and 231", "no", "no", "no"},
    {142, "_AccCodeSetLines", "227 and 231", "no", "no", "no"},
    {143, "_DetCodeSetLines", "226 and 235", "no", "no", "no"},
    {144, "_DetCodeSetLines", "228 and 235", "no", "no", "no"},
    {145, "_Accs", "272", "no", "no", "no"},
    {146, "_Dets", "273", "no", "no", "no"},
    // The voucher print in the KDM layout: read only. Its number is out of
    // the band of the reconciliation's definitions, whose lines under
    // reconciliation own 147.
    {1147, "_Arts", "101", "no", "no", "no"},
    // The voucher lines under reconciliation: read with the reconciliation's
    // facility; a line the caller reads changes only its clearing marks,
    // reference phrase and numbers ("recline"), with full use of accounting
    // or of receipts and payments; never inserted or deleted here.
    {147, "_Transes", "287", "no", "287 and full:0,1 and cols:" RECON_LINE_COLUMNS " and recline", "no"},
    // Bank statements and their lines: seen and written with the
    // reconciliation's facility, written only with full use of accounting
    // or of receipts and payments.
    {148, "_ExtBatches", "287", "287 and full:0,1", "287 and full:0,1", "287 and full:0,1"},
    {149, "_ExtTranses", "287", "287 and full:0,1", "287 and full:0,1", "287 and full:0,1"},
    // The statement import definitions: listed and kept with 291; the
    // server judges each instance row by its stored class as well.
    {150, "_orva_Instances", "291", "291", "291", "291"},
    // The saved discrepancy statements: read with 288, deleted with 289;
    // only a statement's description changes, its saved lines never.
    {152, "_Recons", "288", "no", "288 and keep:" RECON_KEPT_COLUMNS, "289"},
    {153, "_Recons", "288", "no", "288 and keep:" RECON_KEPT_COLUMNS, "289"},
    {154, "_Recons", "288", "no", "nolines:ReconTransListDS|288 and keep:" RECON_KEPT_COLUMNS,
     "nolines:ReconTransListDS|289"},
    // The clearing worksheet: its lines read with 1124 and changed as the
    // reconciliation's are, with 1125 and full use of receipts and
    // payments; its numbers are made on the client from the lines.
    {449, "_Transes", "1124", "no", "1124 and 1125 and full:1 and cols:" RECON_LINE_COLUMNS " and recline", "no"},
    {450, "_Transes", "1124", "no", "no", "no"},
    {182, "_Arts", "116 or 312 or 457 or 615 or 884", "no", "no", "no"},
    {184, "_AccSets", "242", "no", "no", "no"},
    {185, "_DetSets", "243", "no", "no", "no"},
    // The set analyses: read only, each by its report's facility.
    {186, "_AccSets", "373", "no", "no", "no"},
    {187, "_DetSets", "374", "no", "no", "no"},
    {188, "_AccSets", "375", "no", "no", "no"},
    {189, "_DetSets", "376", "no", "no", "no"},
    {355, "_Dets", "171", "no", "no", "no"},
    {388, "_Accs", "839", "no", "no", "no"},
    {389, "_Arts", "840", "no", "no", "no"},
    {459, "_Accs", "1158", "no", "no", "no"},
    {460, "_orva_Instances", "1159", "1160", "1160", "1160"},
    // The payroll import definitions: listed and chosen with 1027, kept
    // with 1028; each instance row is judged by its stored class as well.
    {442, "_orva_Instances", "1027", "1028", "1028", "1028"},
    {466, "_Dets", "1202", "no", "no", "no"},
    {474, "_Accs", "141", "no", "no", "no"},
    // The balance by account operation patterns reads the lines.
    {475, "_Transes", "1226", "no", "no", "no"},
    // The names of the check marks: renamed only, by the kind's facility.
    {283, "_CheckMarks", "yes", "no", "290 and cm:0", "no"},
    {284, "_CheckMarks", "yes", "no", "821 and cm:2", "no"},
    {285, "_CheckMarks", "yes", "no", "822 and cm:3", "no"},
    {396, "_CheckMarks", "yes", "no", "893 and cm:4", "no"},
    // ---- The vouchers of the other modules: receipts and payments (181),
    // inventory (217), sales (280), payroll (395). The row checks "I-art@k",
    // "M-art@k", "D-art@k" use module k's facilities and keep the voucher in
    // module k. Inventory and sales vouchers are made and filled by their
    // sheets: through these definitions only the header's texts and the
    // lines' descriptions change; no line is added or removed.
    {181, "_Arts", "298", "lines:TransesDS|I-art@1", "lines:TransesDS|M-art@1", "lines:TransesDS|D-art@1"},
    {217, "_Arts", "449", "no", "desclines:TransesDS|M-art@2", "no"},
    {280, "_Arts", "607", "no", "desclines:TransesDS|M-art@3", "no"},
    {395, "_Arts", "870", "lines:TransesDS|I-art@4", "lines:TransesDS|M-art@4", "lines:TransesDS|D-art@4"},
    // The list of given payroll vouchers: read with its own facility.
    {441, "_Arts", "894", "no", "no", "no"},
    // ---- end of the module vouchers
    // The accounts' operation patterns: each with its own facility and full
    // use of accounting.
    {472, "_AccGovPats", "1215 and full0", "1218 and full0", "1216 and full0", "1217 and full0"},
    // The sales export methods and their lines: each with its own facility,
    // written only with full use of sales. The print reads 452 with the
    // list's facility, the lines screen with its own.
    {451, "_SalesExpDefs", "1126", "1128 and full3", "1129 and full3", "1127 and full3"},
    {452, "_SalesExpDefs", "1126 or 1130", "1132 and full3", "1133 and full3", "1131 and full3"},
    // The payroll export methods (dBase 443 and 444, text 445 and 446) and
    // their lines, in the same way with full use of payroll.
    {443, "_WDBFExpDefs", "1029", "1031 and full4", "1032 and full4", "1030 and full4"},
    {444, "_WDBFExpDefs", "1029 or 1033", "1035 and full4", "1036 and full4", "1034 and full4"},
    {445, "_WTxtExpDefs", "1029", "1031 and full4", "1032 and full4", "1030 and full4"},
    {446, "_WTxtExpDefs", "1029 or 1033", "1035 and full4", "1036 and full4", "1034 and full4"},
    // Mean-date worksheets: seen with 831; set up (832), changed (833) and
    // deleted (834) by a user of his own ("indep"). Their lines follow
    // meanDateLineAllowed.
    {387, "_MeanDateDocs", "831", "831 and 832 and indep", "831 and 833 and indep", "831 and 834 and indep"},
    // ---- Inventory base information: each list with its facilities, written
    // only with full use of inventory. The posting patterns' main accounts
    // and counterparty rules have their own (kDataSetRules).
    {190, "_MatFinPats", "384", "387 and full2", "385 and full2", "386 and full2"},
    {191, "_Stocks", "405", "407 and full2", "406 and full2", "408 and full2"},
    {192, "_InvArtKinds", "419", "421 and full2", "420 and full2", "422 and full2"},
    {193, "_InvPreArtKinds", "428", "430 and full2", "429 and full2", "431 and full2"},
    {194, "_InvBatches", "392", "394 and full2", "393 and full2", "395 and full2"},
    // The counterparty and line description rules of the sheets.
    {195, "_InvArtDescRules", "411", "413 and full2", "412 and full2", "414 and full2"},
    {196, "_InvTransDescRules", "415", "417 and full2", "416 and full2", "418 and full2"},
    // Goods sets and their lines: read with the sets' facility or the
    // reports' (867), written with 409 and full use of inventory or sales.
    {202, "_MatSets", "409 or 867", "409 and full:2,3", "409 and full:2,3", "409 and full:2,3"},
    // The goods list report reads only.
    {239, "_Mats", "432", "no", "no", "no"},
    // Temporary receipts: a sheet with its lines is read with their
    // facility, the sheet list and the line list also with their own (the
    // read confinement judges each row by its sheet); the sheet and its
    // lines are written through the sheet's definition alone, each row
    // judged by its sheet as stored (invQrtRule).
    {453, "_InvQrtArts", "qrt", "qrt", "qrt", "qrt"},
    {454, "_InvQrtArts", "1134 and 1147", "no", "no", "no"},
    {455, "_InvQrtTranses", "1134 and 1151", "no", "no", "no"},
    // Stock-taking sheets: the list (InvCntArtsDS), one sheet (InvCntArtDS)
    // and its lines, all of definition 214, judged by dataset (invCntRule).
    {214, "_InvCntArts", "cnt", "cnt", "cnt", "cnt"},
    // The stock breakdown of one goods item opened from a sheet: read with
    // the sheets' reading facility.
    {218, "_Mats", "518", "no", "no", "no"},
    // The goods' own lists (warehouses, minor units, standard prices): the
    // goods item is only read ("unchanged": a row that sets no column, as
    // the master of its list's rows is judged); its list has its own rules
    // (kDataSetRules).
    {199, "_Mats", "557", "no", "557 and unchanged", "no"},
    {200, "_Mats", "390", "no", "390 and unchanged", "no"},
    {201, "_Mats", "383", "no", "383 and unchanged", "no"},
    // The goods and centre trees ("I-mat" ... "D-ic"); a goods item's
    // picture with its own facility, nothing else of the item; its
    // replacement goods with theirs.
    {197, "_InvCenters", "440", "I-ic", "M-ic", "D-ic"},
    {198, "_Mats", "432", "I-mat", "M-mat", "D-mat"},
    {456, "_Mats", "432", "no", "1155 and invsales and cols:mat_Image", "no"},
    {457, "nv_MatRepl", "432", "1156 and invsales", "1156 and invsales", "1156 and invsales"},
    // ---- Inventory sheets, written through their view by the definitions
    // of the sheet classes: judged by the class of the sheet's kind
    // (invSheetRule), whatever the definition.
    {206, "nv_InvArts", "sheet", "sheet", "sheet", "sheet"},
    {207, "nv_InvArts", "sheet", "sheet", "sheet", "sheet"},
    {208, "nv_InvArts", "sheet", "sheet", "sheet", "sheet"},
    {209, "nv_InvArts", "sheet", "sheet", "sheet", "sheet"},
    {210, "nv_InvArts", "sheet", "sheet", "sheet", "sheet"},
    {212, "nv_InvArts", "sheet", "sheet", "sheet", "sheet"},
    {213, "nv_InvArts", "sheet", "sheet", "sheet", "sheet"},
    {211, "nv_InvArts", "sheet", "sheet", "sheet", "sheet"},
    // The batches the automatic batch choice offers: read with its
    // facility.
    {240, "_InvBatches", "564", "no", "no", "no"},
    // The inventory sheet list: read with its facility.
    {215, "_InvArts", "500", "no", "no", "no"},
    // The goods-request sheet, the request sheet and line lists, the
    // inventory line list, the sheet print, the specific-identification
    // references of the automatic choice and a request line's deliverable
    // parts: each read with its facility, its rows those of the sheets the
    // caller reads. Only the request sheet's editor writes (invPreArtRule).
    {203, "_InvPreArts", "508", "preart", "preart", "preart"},
    {204, "_InvPreArts", "514", "no", "no", "no"},
    {205, "_InvPreTranses", "516", "no", "no", "no"},
    {216, "_Transes", "502", "no", "no", "no"},
    {219, "_InvArts", "499", "no", "no", "no"},
    {241, "_Transes", "567", "no", "no", "no"},
    {458, "_DispatchInvPre", "508", "no", "no", "no"},
    // The inventory transaction reports, each family with its facility
    // (the account-detail combination with the monetary reports' too);
    // nothing of them is written.
    {220, "_Mats", "396", "no", "no", "no"},
    {221, "_Mats", "396", "no", "no", "no"},
    {222, "_Mats", "396", "no", "no", "no"},
    {223, "_InvCenters", "397", "no", "no", "no"},
    {224, "_InvCenters", "397", "no", "no", "no"},
    {225, "_InvCenters", "397", "no", "no", "no"},
    {226, "_MatSets", "399", "no", "no", "no"},
    {227, "_MatSets", "399", "no", "no", "no"},
    {228, "_MatSets", "399", "no", "no", "no"},
    {229, "_Dummy_Single_Rec", "378 and 400", "no", "no", "no"},
    {230, "_Dummy_Single_Rec", "378 and 400", "no", "no", "no"},
    {231, "_Dummy_Single_Rec", "378 and 400", "no", "no", "no"},
    {232, "_InvBatches", "398", "no", "no", "no"},
    {233, "_InvBatches", "398", "no", "no", "no"},
    {234, "_InvBatches", "398", "no", "no", "no"},
    // The inventory balances of goods, a goods set's goods, centres and
    // batches, each with its facility; the user's fees are never written.
    {235, "_Mats", "401", "no", "no", "no"},
    {236, "_Mats", "402", "no", "no", "no"},
    {237, "_InvCenters", "403", "no", "no", "no"},
    {238, "_InvBatches", "404", "no", "no", "no"},
    // The goods-request balances of goods, a goods set's goods and centres.
    {390, "_Mats", "847", "no", "no", "no"},
    {391, "_Mats", "848", "no", "no", "no"},
    {392, "_InvCenters", "849", "no", "no", "no"},
    // ---- Payroll programs. The lists of other programs (404) and of the
    // additional processes (412): with full use of payroll; another user's
    // row is deleted only with its own facility ("oth:<column>:<facility>").
    // A program's source is written only through its kind's editor
    // definition (405-410): its kind's edit facility, a user of his own, the
    // edit-others facility for another user's program, and no other column
    // of the row ("keep:<columns>").
    // The enumeration groups (written under the groups' edit lock as well,
    // WDefsLock), their members and the event kinds: each with its own
    // facilities and full use of payroll.
    {397, "_WEnumGroups", "974", "976 and full4", "977 and full4", "975 and full4"},
    // The field definitions of the four kinds (under the kind's edit lock
    // as well, WDefsLock; a field holding data is deleted with 1115-1118,
    // WFieldDefRules).
    {393, "_WFixDef", "978", "980 and full4", "981 and full4", "979 and full4"},
    {400, "_WWRDef", "982", "984 and full4", "985 and full4", "983 and full4"},
    {401, "_WMainDef", "986", "988 and full4", "989 and full4", "987 and full4"},
    {402, "_WTransDef", "990", "992 and full4", "993 and full4", "991 and full4"},
    {398, "_WEnums", "895", "897 and full4", "898 and full4", "896 and full4"},
    {399, "_WTransKinds", "994", "996 and full4", "997 and full4", "995 and full4"},
    // The salary posting logs (424) and the back-pay run logs (425): the
    // posting, back-pay and merge requests write them; through the lists a
    // client changes only a run's two descriptions, never to an empty one.
    {424, "_WMainLog", "937", "no",
     "938 and full4 and oth:ml_Inserter:1096 and cols:ml_Desc,ml_ODesc and filled:ml_Desc", "no"},
    {425, "_WBPLog", "948", "no",
     "950 and full4 and oth:bpl_Inserter:1103 and cols:bpl_Desc,bpl_ODesc and filled:bpl_Desc", "no"},
    // The organisation units: named by every payroll screen, read by all;
    // written with their facilities and full use of payroll.
    {403, "_WOrgUnits", "yes", "900 and full4", "901 and full4", "902 and full4"},
    // The payroll screens' patterns: read by every payroll screen, the rows
    // confined to payroll users and their departments by the read scopes;
    // "#" stands for an event kind's key. Their worksheets' writes have
    // rules of their own.
    // The personnel worksheet's rows are added with 910, changed (also by
    // the editors, additional processes and imports) with 911 and removed
    // with 909, with full use of payroll; a person outside the caller's
    // departments needs 1073, 1074 or 1072 besides.
    {394, "_WFixInf", "yes", "910 and full4 and dept:fi_Dept:1073", "911 and full4 and dept:fi_Dept:1074",
     "909 and full4 and dept:fi_Dept:1072"},
    {415, "_WFixInf", "yes", "no", "no", "no"},
    // The persons' pictures (422): the person as stored, read only; his
    // pictures with their own facilities (kDataSetRules).
    {422, "_WFixInf", "915", "no", "full4 and unchanged", "no"},
    // The main salary report: its main and depost modes, the back-pay one.
    {416, "_WFixInf", "952 or 936", "no", "no", "no"},
    // The monthly variables worksheet (417) only changes a person's monthly
    // values, with 921 and full use of payroll; a person outside the
    // caller's departments needs 1078 besides.
    {417, "_WFixInf", "yes", "no", "921 and full4 and dept:fi_Dept:1078 and wrvalues", "no"},
    // The events worksheet (418) reads with 925 and writes with full use of
    // payroll by a user of his own, each change with its facility and the
    // event's own checks ("I-wtr" ... "D-wtr"); the events list (439) only
    // reads, with 962. The server's rules stamp the rows and keep a
    // vouchered event as it is (WTransInfRules).
    {418, "_WTransInf#", "925", "927 and full4 and indep and I-wtr", "928 and full4 and indep and M-wtr",
     "926 and full4 and D-wtr"},
    // One person's events (419): the person as stored, read only; his
    // events by the events' own rules (kDataSetRules).
    {419, "_WFixInf", "yes", "no", "full4 and unchanged", "no"},
    // The calculate-and-post worksheet.
    {420, "_WFixInf", "935", "no", "no", "no"},
    // The back-pay worksheet's rows come only through request 273 and go
    // with the runs (271); the screen changes a row's reference values with
    // 943 and deletes rows with 941, at full use of payroll; a row of
    // another department needs 1087 or 1085 besides, a salary another user
    // posted 1099 or 1100.
    {421, "_WBPWRInf", "yes", "no", "943 and full4 and dept:bpwri_Dept:1087 and bpwrposter:1099 and bpwrvalues",
     "941 and full4 and dept:bpwri_Dept:1085 and bpwrposter:1100"},
    {423, "_WFixInf", "959", "no", "no", "no"},
    {432, "_WFixInf", "yes", "no", "no", "no"},
    // The complete personnel record: read with 968; its lines are made on
    // the client (their pattern on _WFixDef reads no row).
    {426, "_WFixInf", "968", "no", "no", "no"},
    // The other record views the same way, each with its own facility:
    // monthly variables 969, main salary 970, back-pay difference 971; the
    // check before posting shows the main record (970) or the personnel
    // record (968) of the calculated rows.
    {427, "_WFixInf", "969", "no", "no", "no"},
    {428, "_WMainInf", "970", "no", "no", "no"},
    {429, "_WMainInf", "971", "no", "no", "no"},
    {431, "_WFixInf", "970 or 968", "no", "no", "no"},
    // The complete record of one wage event: read with 972, its lines the
    // same way.
    {430, "_WTransInf#", "972", "no", "no", "no"},
    {436, "_WFixInf", "yes", "no", "no", "no"},
    {437, "_WFixInf", "yes", "no", "no", "no"},
    {439, "_WTransInf#", "962", "no", "no", "no"},
    // The aggregated salary report (961) reads its rows and its source
    // under 438; the event one's rows (964) under 440, its source as the
    // events list reads them (439).
    {438, "_WFixInf", "961", "no", "no", "no"},
    {440, "_WFixInf", "964", "no", "no", "no"},
    // The organisation-unit reports read their units and rows under 447
    // (salaries, 1122) and 448 (events, 1123).
    {447, "_WOrgUnits", "1122", "no", "no", "no"},
    {448, "_WOrgUnits", "1123", "no", "no", "no"},
    {404, "_WOtherPrgs", "1015", "1017 and full4 and keep:op_Src", "1018 and full4 and keep:op_Src",
     "1016 and full4 and oth:op_Inserter:1109"},
    {412, "_WProcessDef", "1021", "1023 and full4 and keep:pd_PrgSrc", "1024 and full4 and keep:pd_PrgSrc",
     "1022 and full4 and oth:pd_PrgInserter:1111"},
    // The calculation methods' list: read with 1004, a new method (its
    // month) with 1006, its note with full use of payroll, a whole method
    // deleted with 1005 (1105 when another user made one of its parts);
    // its programs and table through their editors and requests.
    {413, "_WSysPrgs", "1004", "1006 and full4 and keep:sp_PostSrc,sp_DepostSrc,sp_TC",
     "full4 and keep:sp_Month," WSYSPRG_PART_COLUMNS,
     "1005 and full4 and oth:sp_PostInserter:1105 and oth:sp_DepostInserter:1105 and oth:sp_TCInserter:1105"},
    {405, "_WSysPrgs", "1007", "no",
     "1008 and indep and oth:sp_PostInserter:1106 and keep:sp_Month,sp_Note,sp_DepostSrc,sp_TC,sp_TCInserter,"
     "sp_TCModifier,sp_TCDateTime,sp_TCModifyDateTime",
     "no"},
    {406, "_WSysPrgs", "1009", "no",
     "1010 and indep and oth:sp_DepostInserter:1107 and keep:sp_Month,sp_Note,sp_PostSrc,sp_TC,sp_TCInserter,"
     "sp_TCModifier,sp_TCDateTime,sp_TCModifyDateTime",
     "no"},
    {407, "_WProcessDef", "1025", "no",
     "1026 and indep and oth:pd_PrgInserter:1112 and keep:pd_Code,pd_Name,pd_OName,pd_Note", "no"},
    {408, "_WFinPats", "1041", "no",
     "1042 and indep and oth:fp_PrgInserter:1113 and keep:fp_Code,fp_Name,fp_OName,fp_Note", "no"},
    {409, "_WTransFinPats", "998", "no",
     "999 and indep and oth:trfp_PrgInserter:1114 and keep:trfp_Code,trfp_Name,trfp_OName,trfp_Note", "no"},
    {410, "_WOtherPrgs", "1019", "no",
     "1020 and indep and oth:op_Inserter:1110 and keep:op_Code,op_Name,op_OName,op_Note", "no"},
    // The voucher patterns' lists (salary 433, events 468): each change with
    // its facility and full use of payroll, the program never (its editor,
    // 408 and 409, and the copy requests write it). One pattern's lines
    // (434, 435, with their prints): the pattern as stored, its lines with
    // their own facilities (kDataSetRules).
    {433, "_WFinPats", "1037", "1039 and full4 and keep:" WFINPAT_PRG_COLUMNS,
     "1040 and full4 and keep:" WFINPAT_PRG_COLUMNS, "1038 and full4"},
    {434, "_WFinPats", "1037 or 1043", "no", "full4 and unchanged", "no"},
    {468, "_WTransFinPats", "1186", "1188 and full4 and keep:" WTRANSFINPAT_PRG_COLUMNS,
     "1189 and full4 and keep:" WTRANSFINPAT_PRG_COLUMNS, "1187 and full4"},
    {435, "_WTransFinPats", "1186 or 1000", "no", "full4 and unchanged", "no"},
};

// The nested datasets of a definition whose rows have rules of their own,
// in place of the definition's.
struct DataSetRule {
  int ddId;
  const char* dsName;
  const char* read;
  const char* insert;
  const char* modify;
  const char* del;
};

const DataSetRule kDataSetRules[] = {
    {190, "MatFinPatStockDS", "384", "388 and full2", "388 and full2", "388 and full2"},
    {190, "MatFinPatOppRulesDS", "384", "389 and full2", "389 and full2", "389 and full2"},
    {199, "MatStockDS", "557", "557 and invsales", "557 and invsales", "557 and invsales"},
    {200, "MatMinorUnitsDS", "390", "390 and invsales", "390 and invsales", "390 and invsales"},
    {201, "MatStdPricesDS", "383", "383 and full2", "383 and full2", "383 and full2"},
    // A voucher pattern's lines, each judged with its pattern; the prints
    // only read.
    {434, "WFinPatLinesDS", "1037 or 1043", "1045 and full4 and of:fpl_FinPatKey=fp_Key",
     "1046 and full4 and of:fpl_FinPatKey=fp_Key", "1044 and full4 and of:fpl_FinPatKey=fp_Key"},
    {434, "PrnWFinPatLinesDS", "1037 or 1043", "no", "no", "no"},
    {435, "WTransFinPatLinesDS", "1186 or 1000", "1002 and full4 and of:trfpl_FinPatKey=trfp_Key",
     "1003 and full4 and of:trfpl_FinPatKey=trfp_Key", "1001 and full4 and of:trfpl_FinPatKey=trfp_Key"},
    {435, "PrnWTransFinPatLinesDS", "1186 or 1000", "no", "no", "no"},
    // A person's pictures, judged by the person they belong to: added with
    // 917, changed with 918 (both by an independent user), removed with
    // 916, with full use of payroll; a person outside the caller's
    // departments needs 1076, 1077 or 1075 besides, and another user's
    // picture 1091 to change and 1092 to remove.
    {422, "WFI_ImagesDS", "915", "917 and indep and full4 and of:fimg_FixKey=fi_Key and fixdept:fimg_FixKey:1076",
     "918 and indep and full4 and of:fimg_FixKey=fi_Key and fixdept:fimg_FixKey:1077 and oth:fimg_Inserter:1091",
     "916 and full4 and of:fimg_FixKey=fi_Key and fixdept:fimg_FixKey:1075 and oth:fimg_Inserter:1092"},
    // One person's events (419) are read with its screen's 932 and written
    // as the events worksheet (418) writes them.
    {419, "WDDDetDS", "932", "927 and full4 and indep and I-wtr", "928 and full4 and indep and M-wtr",
     "926 and full4 and D-wtr"},
};

const DDRule* findRule(int ddId) {
  for (const DDRule& r : kDDRules)
    if (r.ddId == ddId)
      return &r;
  return nullptr;
}

const DataSetRule* findDataSetRule(int ddId, const QString& dsName) {
  for (const DataSetRule& r : kDataSetRules)
    if (r.ddId == ddId && dsName == QLatin1String(r.dsName))
      return &r;
  return nullptr;
}

struct KindFacilities {
  const char* kinds;
  int form, md, prn;
};

const KindFacilities kKindFacilities[] = {
#include "client/AccKindFacilities.inc"
};

// Facility of a kind in one of the three columns; -1 when not listed.
int kindFacility(int kind, int KindFacilities::*column) {
  static const auto ranges = [] {
    std::vector<std::tuple<int, int, const KindFacilities*>> out;
    for (const KindFacilities& k : kKindFacilities)
      for (const QString& part : QString::fromLatin1(k.kinds).split(QLatin1Char(','))) {
        const QStringList ends = part.trimmed().split(QLatin1Char('-'));
        const int lo = ends[0].toInt();
        const int hi = ends.size() > 1 ? ends[1].toInt() : lo;
        out.emplace_back(lo, hi, &k);
      }
    return out;
  }();
  for (const auto& [lo, hi, k] : ranges)
    if (kind >= lo && kind <= hi)
      return k->*column;
  return -1;
}

QVariant oldValue(const TDeltaRowValues& delta, const char* name) { return delta.OldValue(QLatin1String(name)); }

bool newValue(const TDeltaRowValues& delta, const char* name, QVariant& v) {
  return delta.NewValue(QLatin1String(name), v);
}

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// A value's text for an equality test; an amount has none of its own as a
// variant, so it speaks through its type.
QString comparableText(const QVariant& v) {
  return v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>().toString() : v.toString();
}

// Variant comparison with an integer: null never equals.
bool equalsInt(const QVariant& v, int n) {
  bool ok = false;
  const qlonglong x = isNull(v) ? 0 : v.toLongLong(&ok);
  return ok && x == n;
}

// Two keys that are both set and equal.
bool sameKey(const QVariant& a, const QVariant& b) {
  bool okA = false, okB = false;
  const qlonglong x = isNull(a) ? 0 : a.toLongLong(&okA);
  const qlonglong y = isNull(b) ? 0 : b.toLongLong(&okB);
  return okA && okB && x == y;
}

// "<column>=<master column>": a stored row stays under the stored master it
// is written with; a row that names its master names that one (a new
// master's stand-in key before the master is keyed).
bool ofMaster(bool inserting, bool deleting, const TDeltaRowValues& row, const QString& spec) {
  const int eq = spec.indexOf(QLatin1Char('='));
  const TDeltaRowValues* master = row.Master();
  if (eq <= 0 || !master)
    return false;
  const QString column = spec.left(eq), masterColumn = spec.mid(eq + 1);
  const QVariant stored = master->OldValue(masterColumn);
  if (!inserting && (isNull(stored) || !sameKey(row.OldValue(column), stored)))
    return false;
  QVariant named;
  if (deleting || !row.NewValue(column, named) || isNull(named))
    return true;
  if (!isNull(stored))
    return sameKey(named, stored);
  QVariant inserted;
  return master->NewValue(masterColumn, inserted) && sameKey(named, inserted);
}

// Every column of a voucher line but its description and its place among
// the lines: what an inventory or sales voucher's line keeps from its sheet.
const char* const kSheetLineColumns[] = {
    "tr_Key",        "tr_ArtKey",     "tr_OrgArtKey", "tr_AccKey",     "tr_Det1Key",    "tr_Det2Key",
    "tr_Det3Key",    "tr_Det4Key",    "tr_Det5Key",   "tr_OtherDesc",  "tr_Deb",        "tr_Cre",
    "tr_Curr",       "tr_CurrAmount", "tr_Unit",      "tr_UnitAmount", "tr_OwnerSW",    "tr_DueNum",
    "tr_DueDate",    "tr_RefNum",     "tr_RefDate",   "tr_OtherNum",   "tr_OtherDate",  "tr_CheckMarks",
    "tr_CheckRef",   "tr_CFCDocKey",  "tr_CFCDocRel", "tr_EffArtKey",  "tr_ParentKey",  "tr_TotalState",
    "tr_AuxArtKey",
    "tr_CostArtKey", "tr_Tag1",       "tr_Tag2",      "tr_Tag3",       "tr_Tag4",       "tr_Tag5",
    "tr_Tag6",       "tr_Tag7",       "tr_Tag8",      "tr_Tag9",       "tr_Tag10",      "tr_Tag11",
    "tr_Tag12",      "tr_Tag13",      "tr_Tag14",     "tr_Tag15",      "tr_InvKind",    "tr_OppTransKey",
};

// A receipt and payment voucher's line that a cost sheet made keeps its
// account, details, amounts and sheet: it is neither deleted nor changed
// in those columns through the voucher (the editor only greys them).
bool keepsCostLine(bool deleting, const TDeltaRowValues& line) {
  const QVariant sheet = line.OldValue(QStringLiteral("tr_CostArtKey"));
  bool ok = false;
  if (!sheet.isValid() || sheet.isNull() || sheet.toLongLong(&ok) <= 0 || !ok)
    return true;
  if (deleting)
    return false;
  static const char* const kKept[] = {"tr_AccKey",  "tr_Det1Key", "tr_Det2Key", "tr_Det3Key",    "tr_Det4Key",
                                      "tr_Det5Key", "tr_Deb",     "tr_Cre",     "tr_Curr",       "tr_CurrAmount",
                                      "tr_ArtKey",  "tr_OrgArtKey", "tr_CostArtKey"};
  for (const char* column : kKept) {
    QVariant v;
    if (!line.NewValue(QLatin1String(column), v))
      continue;
    const QVariant old = line.OldValue(QLatin1String(column));
    // Amounts arrive as money, keys as integers: compared in their
    // shortest text.
    if (VarIsNull(v) != VarIsNull(old) || VarToStr(v) != VarToStr(old))
      return false;
  }
  return true;
}

// A null Boolean column reads as false.
bool asBool(const QVariant& v) { return !isNull(v) && v.toBool(); }

// Whether a row of the instruments changes their voided flag.
bool flagChanges(const TDeltaRowValues& delta, const char* column) {
  QVariant v;
  return newValue(delta, column, v) && asBool(v) != asBool(delta.OldValue(QLatin1String(column)));
}

bool voidChanges(const TDeltaRowValues& delta) { return flagChanges(delta, "cfcd_Void"); }

// A column's value after the change: the new one when given, else the
// stored one.
QVariant columnAfter(const TDeltaRowValues& delta, const char* column) {
  QVariant v;
  return newValue(delta, column, v) ? v : delta.OldValue(QLatin1String(column));
}

// The software kinds whose documents make vouchers: accounting, receipts
// and payments, inventory, sales and payroll.
constexpr int kArtSWKindCount = 5;

// The facilities that widen what a client's statements read.
enum : int {
  facUsers = 7,
  facDenials = 8,
  facAllFiscalYears = 215,
  facOtherDepts = 216,
  facOtherDeptArtEdit = 128,
  facChangeFiscalYear = 217,
  facReconciliation = 287,
  facInvRequests = 508,
  facInvQrts = 1134,
  facInvCnts = 518,
  facDiscrepancyStatements = 288,
  facOtherDeptsWage = 1071,
  facInstrumentList = 340,
  facInvMonetaryReps = 378,
};

// The inventory reports: the transaction reports and cards (220-234) and
// the balances (235-238), whose amounts only a holder of 378 reads. The
// amounts are the inventory lines' values and the amounts of the voucher
// lines that carry the sheets (and their costs' parts), by table and view:
// every amount column of a report is worked out from these.
constexpr int kInvReportFirstDDId = 220, kInvReportLastDDId = 238;
const char* const kInvReportAmounts[] = {
    "_InvTranses.itr_Price",
    "_Transes.tr_Deb",
    "_Transes.tr_Cre",
    "_Transes.tr_CurrAmount",
    "nv_InvTranses.itr_Price",
    "nv_InvTranses.tr_Deb",
    "nv_InvTranses.tr_Cre",
    "_InvTransPriceParts.itrpp_Transport",
    "_InvTransPriceParts.itrpp_Release",
    "_InvTransPriceParts.itrpp_Custom",
    "_InvTransPriceParts.itrpp_Other",
    "_InvTransPriceParts.itrpp_Discount",
};

// The payroll software kind, whose data a session reads only at the levels
// of reports or data entry.
constexpr int kPayrollSWKind = 4;

// The facilities that read vouchers and their lines, as ranges: viewing,
// entering and changing vouchers, their lists, prints, the summary and the
// description search, closing vouchers, the ledgers, journals, balances,
// breakdowns and analyses of the accounting, and the voucher lists of the
// other modules.
const std::pair<int, int> kVoucherReading[] = {
    {101, 119}, {125, 125}, {218, 248}, {272, 272}, {312, 312}, {457, 457}, {615, 615}, {840, 840}, {884, 884},
};

// Whether a department is one of the user's (the owner has every one).
bool isDeptOf(const TUserInf& u, const QVariant& dept) {
  if (u.IsOwner)
    return true;
  bool ok = false;
  const int d = isNull(dept) ? 0 : dept.toInt(&ok);
  return ok && u.HasAuxItem(auxDepts, d);
}

// "<column>:<facility>": the department a row had and the one it gets
// are the caller's, or the facility is his.
bool deptRowAllowed(TRequestEval& e, char op, const TDeltaRowValues& delta, const QString& spec) {
  const int colon = spec.lastIndexOf(QLatin1Char(':'));
  if (colon <= 0)
    return false;
  const QString column = spec.left(colon);
  const QByteArray name = column.toLatin1();
  bool own = true;
  if (op != 'I')
    own = isDeptOf(e.UserInf(), delta.OldValue(column));
  if (own && op != 'D')
    own = isDeptOf(e.UserInf(), columnAfter(delta, name.constData()));
  return own || TAccRequestEval::FacilityAtomAllows(spec.mid(colon + 1), [&e](int f) { return e.HasFacility(f); });
}

// "<column>:<facility>": the persons the row's column names, as stored and
// as written, belong to the caller's departments, or the facility is his.
// A person that does not exist has no department of the caller's.
bool fixDeptRowAllowed(TRequestEval& e, char op, const TDeltaRowValues& delta, const QString& spec) {
  const int colon = spec.lastIndexOf(QLatin1Char(':'));
  if (colon <= 0)
    return false;
  const QString column = spec.left(colon);
  const QByteArray name = column.toLatin1();
  const QString of = QStringLiteral("select fi_Dept from _WFixInf where fi_Key = ?");
  const auto own = [&](const QVariant& person) {
    return !isNull(person) && isDeptOf(e.UserInf(), delta.Lookup(of, {person}));
  };
  bool ok = true;
  if (op != 'I')
    ok = own(delta.OldValue(column));
  if (ok && op != 'D')
    ok = own(columnAfter(delta, name.constData()));
  return ok || TAccRequestEval::FacilityAtomAllows(spec.mid(colon + 1), [&e](int f) { return e.HasFacility(f); });
}

// "<facility>": the salary of the worksheet row, as stored, was posted by
// the caller, or the facility is his. A row that is not there was posted
// by no one of his.
bool bpwrPosterAllowed(TRequestEval& e, const TDeltaRowValues& delta, const QString& facility) {
  const QVariant key = delta.OldValue(QStringLiteral("bpwri_Key"));
  const QVariant poster =
      isNull(key) ? QVariant()
                  : delta.Lookup(QStringLiteral("select ml_Inserter from _WBPWRInf "
                                                "inner join _WMainInf on mi_Key = bpwri_MainKey "
                                                "inner join _WMainLog on ml_Key = mi_MainLogKey where bpwri_Key = ?"),
                                 {key});
  if (!isNull(poster) && poster.toLongLong() == e.UserInf().Num)
    return true;
  return TAccRequestEval::FacilityAtomAllows(facility, [&e](int f) { return e.HasFacility(f); });
}

bool grantsVoucherReading(TRequestEval& e) {
  return std::any_of(std::begin(kVoucherReading), std::end(kVoucherReading), [&](const auto& r) {
    for (int f = r.first; f <= r.second; ++f)
      if (e.HasFacility(f))
        return true;
    return false;
  });
}

// The voucher a statement reads a column of (%1) for the key: a reading
// facility of vouchers, then its department and fiscal year.
bool readsVoucherThrough(TRequestEval& e, const TDeltaRowValues& row, const QString& of, const QVariant& key) {
  if (isNull(key) || !grantsVoucherReading(e))
    return false;
  const QVariant date = row.Lookup(of.arg(QStringLiteral("art_Date")), {key});
  if (isNull(date))
    return false;
  if (!e.HasFacility(facOtherDepts) && !isDeptOf(e.UserInf(), row.Lookup(of.arg(QStringLiteral("art_Dept")), {key})))
    return false;
  if (e.HasFacility(facAllFiscalYears) || e.HasFacility(facChangeFiscalYear))
    return true;
  const TDateTime d = DbValue::fromVariant(date).toDateTime();
  return e.SessionFYEnd > e.SessionFYStart && d >= e.SessionFYStart && d < e.SessionFYEnd;
}

// Whether the caller's statements read the voucher line: what the read
// scope lets through of _Transes (FillReadScope), a reading facility of
// vouchers, then the department and fiscal year of the line's voucher.
bool readsVoucherLine(TRequestEval& e, const TDeltaRowValues& row, const QVariant& transKey) {
  return readsVoucherThrough(
      e, row, QStringLiteral("select %1 from _Transes inner join _Arts on art_Key = tr_ArtKey where tr_Key = ?"),
      transKey);
}

// Whether the caller's statements read the voucher of the key, by the same
// tests.
bool readsVoucher(TRequestEval& e, const TDeltaRowValues& row, const QVariant& artKey) {
  return readsVoucherThrough(e, row, QStringLiteral("select %1 from _Arts where art_Key = ?"), artKey);
}

// A row of a mean-date worksheet's lines: read with the worksheet (831);
// written by a user of his own as a change of the worksheet (833), or
// within a new one (832), a line deleted with its worksheet by the delete
// (834); a line names only a voucher line its writer reads.
// op: 'R'ead, 'I'nsert, 'M'odify or 'D'elete.
bool meanDateLineAllowed(TRequestEval& e, char op, const TDeltaRowValues* delta) {
  using namespace MeanDateDocRights;
  if (!e.HasFacility(ViewFacility))
    return false;
  if (op == 'R')
    return true;
  const bool del = op == 'D';
  if (!delta || e.UserInf().Num == -1)
    return false;
  // The worksheet of lines written with a new one is not stored yet.
  const TDeltaRowValues* master = delta->Master();
  const bool newDoc = master && isNull(master->OldValue(QStringLiteral("mdd_Key")));
  if (!e.HasFacility(newDoc ? NewFacility : EditFacility) && !(del && e.HasFacility(DeleteFacility)))
    return false;
  if (del)
    return true;
  QVariant trans;
  if (!newValue(*delta, "mdl_TransKey", trans))
    return op == 'M';
  return readsVoucherLine(e, *delta, trans);
}

// The facilities of a wage event's writes beyond the operation's own (the
// events worksheet's checks, decided again here on the row as stored): a
// confirmed event, another department's person, another user's event.
struct TWageEventRights {
  int OtherDept;  // the person of another department
  int OtherUser;  // neither inserted nor confirmed by the caller; 0: none
};
constexpr int facWTransConfirmed = 1119, facWTransConfirmedOtherDept = 1120;

bool isTrue(const QVariant& v) { return !isNull(v) && v.toBool(); }

// op: 'I'nsert, 'M'odify or 'D'elete of a row of an event table. The
// department is the person's as stored: the row carries only his key.
bool wageEventRule(TRequestEval& e, char op, const TDeltaRowValues& row) {
  static const TWageEventRights kRights[] = {{1080, 0}, {1081, 1093}, {1079, 1094}};
  const TWageEventRights& r = kRights[op == 'I' ? 0 : op == 'M' ? 1 : 2];
  const TUserInf& u = e.UserInf();
  auto deptOf = [&](const QVariant& fix) {
    return row.Lookup(QStringLiteral("select fi_Dept from _WFixInf where fi_Key = ?"), {fix});
  };
  bool confirmed = false, otherDept = false;
  if (op != 'I') {
    confirmed = isTrue(oldValue(row, "wtr_Confirmed"));
    otherDept = !isDeptOf(u, deptOf(oldValue(row, "wtr_FixKey")));
    if (r.OtherUser && !e.HasFacility(r.OtherUser) && !equalsInt(oldValue(row, "wtr_Inserter"), u.Num) &&
        !equalsInt(oldValue(row, "wtr_Confirmer"), u.Num))
      return false;
  }
  if (op != 'D') {
    QVariant v;
    if (newValue(row, "wtr_Confirmed", v))
      confirmed = confirmed || isTrue(v);
    if (newValue(row, "wtr_FixKey", v) && (op == 'I' || !sameKey(v, oldValue(row, "wtr_FixKey"))))
      otherDept = otherDept || !isDeptOf(u, deptOf(v));
  }
  if (confirmed && !e.HasFacility(facWTransConfirmed))
    return false;
  if (otherDept && (!e.HasFacility(r.OtherDept) || (confirmed && !e.HasFacility(facWTransConfirmedOtherDept))))
    return false;
  return true;
}

}  // namespace

// The facilities of one code tree's rows: each change needs its own and,
// for a general account (level at most the main level) or a main class of
// details, its twin; a department-free row and a row of another department
// need their band's.
struct TTreeRights {
  const char* Table;
  const char* Prefix;
  bool Accounts;  // top rows are those up to the main level, else level 1
  int Insert, InsertTop, Modify, ModifyTop, Delete, DeleteTop;
  int FreeWrite, FreeWriteTop, FreeDelete, FreeDeleteTop;
  int UnderFree, BoundUnderFree;
  int OtherWrite, OtherWriteTop, OtherDelete, OtherDeleteTop;
  int Rename;
};

static const TTreeRights kAccRights{"_Accs", "acc", true, 142, 143, 144, 145, 146, 147, 152,
                                    153,     156,   157,  154, 155, 162, 163, 164, 165, 150};
static const TTreeRights kDetRights{"_Dets", "det", false, 172, 173, 174, 175, 176, 177, 182,
                                    183,     186,   187,   184, 185, 192, 193, 194, 195, 179};

static QString treeCol(const TTreeRights& t, const char* stem) {
  return QString::fromLatin1(t.Prefix) + QLatin1Char('_') + QString::fromLatin1(stem);
}

std::unique_ptr<TRequestEval> TAccRequestEval::NewInstance(IRequestEnv* env) const {
  return std::make_unique<TAccRequestEval>(env);
}

bool TAccRequestEval::IsGranted(int facility) { return UserInf().GrantSet.Contains(facility); }

// "#" at the end of a served table stands for a key: a table made per key
// is the name followed by the key's digits alone.
static bool servedTable(QLatin1String table, const QString& tableName) {
  if (!table.endsWith(QLatin1Char('#')))
    return tableName == table;
  const QLatin1String head = table.chopped(1);
  if (!tableName.startsWith(head) || tableName.size() == head.size())
    return false;
  for (qsizetype i = head.size(); i < tableName.size(); ++i)
    if (!tableName.at(i).isDigit())
      return false;
  return true;
}

bool TAccRequestEval::CheckDDId(int ddId, const QString& tableName) {
  const DDRule* r = findRule(ddId);
  return r && servedTable(QLatin1String(r->table), tableName);
}

bool TAccRequestEval::CheckDetailTable(int ddId, const QString& dsName, const QString& tableName) {
  // The nested datasets a definition writes besides its own table: the
  // lines of vouchers and sets, the relations of accounts, the users' lists.
  struct DetailTable {
    int ddId;
    const char* dsName;
    const char* table;
  };
  static const DetailTable kDetails[] = {
      {108, "TransesDS", "_Transes"},
      {181, "TransesDS", "_Transes"},
      {217, "TransesDS", "_Transes"},  // read with the voucher; its rows are refused
      {280, "TransesDS", "_Transes"},
      {395, "TransesDS", "_Transes"},
      {116, "AccSetLinesDS", "_AccSetLines"},
      {117, "DetSetLinesDS", "_DetSetLines"},
      {139, "AccCodeSetLinesDS", "_AccCodeSetLines"},
      {140, "DetCodeSetLinesDS", "_DetCodeSetLines"},
      {138, nullptr, "_AccDetRel"},
      {154, "ReconTransListDS", "_ReconTranses"},  // read with the statement; its rows are refused
      {452, nullptr, "_SalesExpLines"},
      {444, nullptr, "_WDBFExpLines"},
      {446, nullptr, "_WTxtExpLines"},
      {MeanDateDocRights::DDId, MeanDateDocRights::LinesDSName, "_MeanDateLines"},
      {5, "DenyListDS", "_UsersDenyList"},
      {5, nullptr, "_UserDept"},
      {5, nullptr, "_UserStock"},
      {5, nullptr, "_UserInvCenter"},
      {5, nullptr, "_UserWTransKind"},
      {190, "MatFinPatStockDS", "_MatFinPatStock"},
      {190, "MatFinPatOppRulesDS", "_MatFinPatOppRules"},
      {199, "MatStockDS", "_MatStock"},
      {200, "MatMinorUnitsDS", "_MatMinorUnits"},
      {201, "MatStdPricesDS", "_MatStdPrices"},
      {202, "MatSetLinesDS", "_MatSetLines"},
      {453, "InvQrtTransesDS", "_InvQrtTranses"},
      {214, "InvCntTransesDS", "_InvCntTranses"},
      {218, "MatAmountDS", "_InvTranses"},
      {203, "InvPreTransesDS", "_InvPreTranses"},
      // The transaction reports' lines, summed rows, date ledgers and day totals.
      {220, "InvTransesDS", "_Transes"},
      {221, "InvTransesDS", "ByTableSQL"},
      {222, "TransesDS", "_Transes"},
      {222, "InvTransesDS", "ByTableSQL"},
      {223, "InvTransesDS", "_Transes"},
      {224, "InvTransesDS", "ByTableSQL"},
      {225, "TransesDS", "_Transes"},
      {225, "InvTransesDS", "ByTableSQL"},
      {226, "InvTransesDS", "_Transes"},
      {227, "InvTransesDS", "ByTableSQL"},
      {228, "TransesDS", "_Transes"},
      {228, "InvTransesDS", "ByTableSQL"},
      {229, "InvTransesDS", "_Transes"},
      {230, "InvTransesDS", "ByTableSQL"},
      {231, "TransesDS", "_Transes"},
      {231, "InvTransesDS", "ByTableSQL"},
      {232, "InvTransesDS", "_Transes"},
      {233, "InvTransesDS", "ByTableSQL"},
      {234, "TransesDS", "_Transes"},
      {234, "InvTransesDS", "ByTableSQL"},
      {434, "WFinPatLinesDS", "_WFinPatLines"},
      {434, "PrnWFinPatLinesDS", "_WFinPatLines"},
      {435, "WTransFinPatLinesDS", "_WTransFinPatLines"},
      {435, "PrnWTransFinPatLinesDS", "_WTransFinPatLines"},
      {426, "FieldsDS", "_WFixDef"},  // the record's lines: read, never written
      {427, "FieldsDS", "_WFixDef"},
      {428, "FieldsDS", "_WFixDef"},
      {429, "FieldsDS", "_WFixDef"},
      {430, "FieldsDS", "_WFixDef"},
      {431, "FieldsDS", "_WFixDef"},
      // A receipt line's price parts; a transfer line's counter lines and
      // their purchase deviations.
      {206, "InvTransPricePartsDS", "_InvTransPriceParts"},
      {211, "XOTransesDS", "nv_InvTranses"},
      {211, "XOInDevTransDS", "_Transes"},
      // A price correction line's estimated-to-actual counterparty, judged
      // with its sheet.
      {212, "EstToRealOppTransDS", "_Transes"},
      {422, "WFI_ImagesDS", "_WFixImages"},
      // One person's events of a kind.
      {419, "WDDDetDS", "_WTransInf#"},
  };
  // The nested datasets of the sheets: their goods lines, the sheet's
  // general and free counterparty lines, a line's dedicated counterparty
  // and deviation lines.
  static const std::pair<const char*, const char*> kSheetDetails[] = {
      {"InHandTransesDS", "nv_InvTranses"}, {"GenOppTransDS", "_Transes"}, {"FreeOppTransesDS", "_Transes"},
      {"DedOppTransDS", "_Transes"},        {"InDevTransDS", "_Transes"},  {"OutDevTransDS", "_Transes"}};
  if (const DDRule* r = findRule(ddId); r && QLatin1String(r->table) == QLatin1String("nv_InvArts"))
    for (const auto& [ds, table] : kSheetDetails)
      if (dsName == QLatin1String(ds) && tableName == QLatin1String(table))
        return true;
  for (const DetailTable& d : kDetails)
    if (d.ddId == ddId && servedTable(QLatin1String(d.table), tableName) &&
        (!d.dsName || dsName == QLatin1String(d.dsName)))
      return true;
  return false;
}

bool TAccRequestEval::FiltersDeniedVouchers(int ddId) {
  return ddId == 102 || ddId == 108 || ddId == 1147 || ddId == 182 || ddId == 181 || ddId == 217 || ddId == 280 ||
         ddId == 395;
}

bool TAccRequestEval::othersRowAllowed(const TDeltaRowValues& delta, const QString& spec) {
  // "<column>:<facility>": a row the column names another user for needs the facility.
  const int colon = spec.lastIndexOf(QLatin1Char(':'));
  if (colon <= 0)
    return false;
  const QVariant owner = delta.OldValue(spec.left(colon));
  bool ok = false;
  const qlonglong num = isNull(owner) ? 0 : owner.toLongLong(&ok);
  if (num <= 0 || num == UserInf().Num)
    return true;
  return FacilityAtomAllows(spec.mid(colon + 1), [this](int facility) { return HasFacility(facility); });
}

bool TAccRequestEval::givesText(const TDeltaRowValues& delta, const QString& columns) {
  for (const QString& c : columns.split(QLatin1Char(','))) {
    QVariant v;
    if (delta.NewValue(c, v) && (isNull(v) || v.toString().trimmed().isEmpty()))
      return false;
  }
  return true;
}

bool TAccRequestEval::fullUseOfAny(const QString& kinds) {
  for (const QString& k : kinds.split(QLatin1Char(',')))
    if (IsSWFullUse(k.toInt()))
      return true;
  return false;
}

bool TAccRequestEval::keepsColumns(const TDeltaRowValues& delta, const QString& columns) {
  for (const QString& c : columns.split(QLatin1Char(','))) {
    QVariant v;
    if (!delta.NewValue(c, v))
      continue;
    const QVariant old = delta.OldValue(c);
    if (isNull(v) != isNull(old) || (!isNull(v) && comparableText(v) != comparableText(old)))
      return false;
  }
  return true;
}

bool TAccRequestEval::changesOnly(const TDeltaRowValues& delta, const QString& columns) {
  QStringList assigned;
  if (!delta.AssignedColumns(assigned))
    return false;
  const QStringList allowed = columns.split(QLatin1Char(','));
  for (const QString& c : assigned) {
    if (allowed.contains(c, Qt::CaseInsensitive))
      continue;
    // A column sent with its stored value changes nothing.
    if (!keepsColumns(delta, c))
      return false;
  }
  return true;
}

// The change gives new values only to the value columns the pattern names
// (their field number captured), each of a definition the statement finds
// by that number and that accepts the value (accepts: the statement's
// answer and the new value); any other column it sends keeps its value.
bool TAccRequestEval::changesValueColumnsOnly(const TDeltaRowValues& delta, const QRegularExpression& valueColumn,
                                              const QString& definition,
                                              const std::function<bool(const QVariant&, const QVariant&)>& accepts) {
  QStringList assigned;
  if (!delta.AssignedColumns(assigned))
    return false;
  for (const QString& c : assigned) {
    const QRegularExpressionMatch m = valueColumn.match(c);
    if (!m.hasMatch()) {
      if (!keepsColumns(delta, c))
        return false;
      continue;
    }
    const QVariant found = delta.Lookup(definition, {m.captured(1).toInt()});
    if (isNull(found))
      return false;
    QVariant v;
    if (!delta.NewValue(c, v))
      continue;
    if (accepts && !accepts(found, v))
      return false;
  }
  return true;
}

bool TAccRequestEval::changesMonthlyValuesOnly(const TDeltaRowValues& delta) {
  static const QRegularExpression valueColumn(QStringLiteral("^fi_WR([0-9]{1,9})$"),
                                              QRegularExpression::CaseInsensitiveOption);
  // None required left empty.
  return changesValueColumnsOnly(
      delta, valueColumn, QStringLiteral("select wrd_Nullable from _WWRDef where wrd_Num = ?"),
      [](const QVariant& nullable, const QVariant& v) { return nullable.toBool() || !isNull(v); });
}

// A back-pay worksheet row's change gives new values only to its reference
// value columns (bpwri_MA<n> of a main field that refers to another field).
bool TAccRequestEval::changesBPWRValuesOnly(const TDeltaRowValues& delta) {
  static const QRegularExpression valueColumn(QStringLiteral("^bpwri_MA([0-9]{1,9})$"),
                                              QRegularExpression::CaseInsensitiveOption);
  return changesValueColumnsOnly(
      delta, valueColumn, QStringLiteral("select md_Num from _WMainDef where (md_Num = ?) and (md_RefKind <> 0)"), {});
}

bool TAccRequestEval::reconLineRule(const TDeltaRowValues& delta) {
  const QVariant key = delta.OldValue(QStringLiteral("tr_Key"));
  if (!readsVoucherLine(*this, delta, key))
    return false;
  if (keepsColumns(delta, QStringLiteral("tr_DueNum,tr_RefNum,tr_OtherNum")))
    return true;
  // A number is part of the voucher: changed as its editor would change
  // a line, in a draft or operational voucher, of another department with
  // the facility for it (the protected and final-post dates close every
  // line write, the row rules').
  const QString of = QStringLiteral("select %1 from _Transes inner join _Arts on art_Key = tr_ArtKey where tr_Key = ?");
  const QVariant state = delta.Lookup(of.arg(QStringLiteral("art_State")), {key});
  if (!equalsInt(state, 0) && !equalsInt(state, 1))
    return false;
  return isUserDept(delta.Lookup(of.arg(QStringLiteral("art_Dept")), {key})) || HasFacility(facOtherDeptArtEdit);
}

bool TAccRequestEval::rowRule(int ddId, Op op, const QString& sourceName, const TDeltaRowValues* delta) {
  // The special denials, written as the nested rows of the users window,
  // are judged as their own definition's rows.
  if (ddId == 5 && sourceName == QLatin1String("DenyListDS"))
    return rowRule(6, op, sourceName, delta);
  // The per-module lists, nested the same way, belong to their user.
  if (ddId == 5) {
    static const std::pair<const char*, const char*> kLists[] = {{"StocksDS", "us_UserNum"},
                                                                 {"InvCentersDS", "ui_UserNum"},
                                                                 {"DeptsDS", "ud_UserNum"},
                                                                 {"WTransKindsDS", "uwtrk_UserNum"}};
    for (const auto& [ds, user] : kLists)
      if (sourceName == QLatin1String(ds))
        return HasFacility(7) && (op == Op::Read || (delta && listOwnerRule(op, *delta, user)));
  }
  if (ddId == MeanDateDocRights::DDId && sourceName == QLatin1String(MeanDateDocRights::LinesDSName))
    return meanDateLineAllowed(*this, "RIMD"[int(op)], delta);
  const DDRule* r = findRule(ddId);
  if (!r)
    return false;
  if (QLatin1String(r->table) == QLatin1String("nv_InvArts"))
    return invSheetRule(op, sourceName, delta);
  if (QLatin1String(r->read) == QLatin1String("qrt"))
    return invQrtRule(op, sourceName, delta);
  if (QLatin1String(r->read) == QLatin1String("cnt"))
    return invCntRule(op, sourceName, delta);
  if (op != Op::Read && QLatin1String(r->insert) == QLatin1String("preart"))
    return delta && invPreArtRule(op, sourceName, *delta);
  QString rule = QLatin1String(op == Op::Read     ? r->read
                               : op == Op::Insert ? r->insert
                               : op == Op::Modify ? r->modify
                                                  : r->del);
  if (const DataSetRule* d = findDataSetRule(ddId, sourceName))
    rule = QLatin1String(op == Op::Read     ? d->read
                         : op == Op::Insert ? d->insert
                         : op == Op::Modify ? d->modify
                                            : d->del);
  if (rule.startsWith(QLatin1String("nolines:"))) {
    const int bar = rule.indexOf(QLatin1Char('|'));
    if (sourceName == rule.mid(8, bar - 8))
      return false;
    rule = rule.mid(bar + 1);
  }
  if (rule.startsWith(QLatin1String("desclines:"))) {
    const int bar = rule.indexOf(QLatin1Char('|'));
    const QString voucherRule = rule.mid(bar + 1);
    if (sourceName == rule.mid(10, bar - 10)) {
      // A line of this very voucher, judged with the voucher as stored, that
      // changes nothing its sheet gave it.
      const TDeltaRowValues* master = delta ? delta->Master() : nullptr;
      if (op != Op::Modify || !master || !voucherRule.contains(QLatin1String("-art@")) ||
          !sameKey(delta->OldValue(QStringLiteral("tr_ArtKey")), master->OldValue(QStringLiteral("art_Key"))))
        return false;
      QVariant v;
      for (const char* column : kSheetLineColumns)
        if (delta->NewValue(QString::fromLatin1(column), v))
          return false;
      const int at = voucherRule.indexOf(QLatin1Char('@'));
      return moduleArtRule('M', voucherRule.mid(at + 1).toInt(), *master);
    }
    rule = voucherRule;
  }
  if (rule.startsWith(QLatin1String("lines:")) || rule.startsWith(QLatin1String("only:"))) {
    const bool lines = rule.startsWith(QLatin1String("lines:"));
    const int bar = rule.indexOf(QLatin1Char('|'));
    const QString ds = rule.mid(lines ? 6 : 5, bar - (lines ? 6 : 5));
    const bool match = sourceName == ds;
    // A voucher's lines are judged by their voucher, the delta's master,
    // whose own rule decides: every module's voucher definition that
    // names its lines so inherits it.
    if (lines && match) {
      if (QLatin1String(r->table) != QLatin1String("_Arts"))
        return true;
      if (!delta || !lineOfMaster(op, *delta))
        return false;
      return ddId != 181 || op == Op::Insert || keepsCostLine(op == Op::Delete, *delta);
    }
    if (!lines && !match)
      return true;
    rule = rule.mid(bar + 1);
  }
  if (rule == QLatin1String("yes"))
    return true;
  if (rule == QLatin1String("no"))
    return false;
  const bool isOr = rule.contains(QLatin1String(" or "));
  const QStringList atoms = rule.split(isOr ? QStringLiteral(" or ") : QStringLiteral(" and "));
  for (const QString& a : atoms) {
    bool v;
    if (a.size() == 5 && a.startsWith(QLatin1String("full")) && a.at(4).isDigit())
      v = IsSWFullUse(a.at(4).digitValue());
    else if (a.startsWith(QLatin1String("full:")))
      v = fullUseOfAny(a.mid(5));
    else if (a == QLatin1String("artsw"))
      v = hasAnyArtSW();
    else if (a == QLatin1String("invsales"))
      v = IsSWFullUse(2) || IsSWFullUse(3);
    else if (a.size() >= 4 && a.at(1) == QLatin1Char('-') &&
             (a.endsWith(QLatin1String("-mat")) || a.endsWith(QLatin1String("-ic"))))
      v = delta && codeTreeRow(a.at(2).toLatin1(),
                               a.at(0) == QLatin1Char('I')   ? Op::Insert
                               : a.at(0) == QLatin1Char('M') ? Op::Modify
                                                             : Op::Delete,
                               *delta);
    else if (a == QLatin1String("unchanged"))
      v = delta && !delta->AssignsAnyColumn();
    else if (a == QLatin1String("indep"))
      v = UserInf().Num != -1;
    else if (a.startsWith(QLatin1String("fixdept:")))
      v = delta && fixDeptRowAllowed(*this, "RIMD"[int(op)], *delta, a.mid(8));
    else if (a.startsWith(QLatin1String("dept:")))
      v = delta && deptRowAllowed(*this, "RIMD"[int(op)], *delta, a.mid(5));
    else if (a.startsWith(QLatin1String("oth:")))
      v = delta && othersRowAllowed(*delta, a.mid(4));
    else if (a.startsWith(QLatin1String("keep:")))
      v = delta && keepsColumns(*delta, a.mid(5));
    else if (a.startsWith(QLatin1String("cols:")))
      v = delta && changesOnly(*delta, a.mid(5));
    else if (a.startsWith(QLatin1String("filled:")))
      v = delta && givesText(*delta, a.mid(7));
    else if (a.startsWith(QLatin1String("bpwrposter:")))
      v = delta && bpwrPosterAllowed(*this, *delta, a.mid(11));
    else if (a == QLatin1String("bpwrvalues"))
      v = delta && changesBPWRValuesOnly(*delta);
    else if (a == QLatin1String("wrvalues"))
      v = delta && changesMonthlyValuesOnly(*delta);
    else if (a == QLatin1String("recline"))
      v = delta && reconLineRule(*delta);
    else if (a.startsWith(QLatin1String("of:")))
      v = delta && ofMaster(op == Op::Insert, op == Op::Delete, *delta, a.mid(3));
    else if (a == QLatin1String("I-prj"))
      v = delta && canInsertProject(*delta);
    else if (a == QLatin1String("I-art"))
      v = delta && CanInsertArt(*delta);
    else if (a == QLatin1String("M-art"))
      v = delta && CanModifyArt(*delta);
    else if (a == QLatin1String("D-art"))
      v = delta && CanDeleteArt(*delta);
    else if (a == QLatin1String("I-acc"))
      v = delta && CanInsertAcc(*delta);
    else if (a == QLatin1String("M-acc"))
      v = delta && CanModifyAcc(*delta);
    else if (a == QLatin1String("D-acc"))
      v = delta && CanDeleteAcc(*delta);
    else if (a == QLatin1String("I-det"))
      v = delta && CanInsertDet(*delta);
    else if (a == QLatin1String("M-det"))
      v = delta && CanModifyDet(*delta);
    else if (a == QLatin1String("D-det"))
      v = delta && CanDeleteDet(*delta);
    else if (a.contains(QLatin1String("-art@")))
      v = delta && moduleArtRule(a.at(0).toLatin1(), a.mid(a.indexOf(QLatin1Char('@')) + 1).toInt(), *delta);
    else if (a == QLatin1String("I-wtr") || a == QLatin1String("M-wtr") || a == QLatin1String("D-wtr"))
      v = delta && wageEventRule(*this, a.at(0).toLatin1(), *delta);
    else if (a == QLatin1String("I-note") || a == QLatin1String("M-note") || a == QLatin1String("D-note"))
      v = delta && mayWriteNote(*delta, a[0]);
    else if (a == QLatin1String("usr"))
      v = delta && userRowRule(op, *delta);
    else if (a == QLatin1String("udl"))
      v = delta && denyRowRule(op, *delta);
    else if (a == QLatin1String("rel"))
      v = delta && accDetRelRule(op, sourceName, *delta);
    else if (a == QLatin1String("void"))
      v = delta && (HasFacility(573) || !voidChanges(*delta));
    else if (a == QLatin1String("cancel"))
      v = delta && (HasFacility(334) || !flagChanges(*delta, "rc_Canceled"));
    else if (a == QLatin1String("rctart"))
      v = delta && readsVoucher(*this, *delta, columnAfter(*delta, "rc_ArtKey"));
    else if (a.startsWith(QLatin1String("cm:")))
      v = delta && isCheckMarkKind(*delta, a.mid(3).toInt());
    else
      v = FacilityAtomAllows(a, [this](int facility) { return HasFacility(facility); });
    if (isOr && v)
      return true;
    if (!isOr && !v)
      return false;
  }
  return !isOr;
}

bool TAccRequestEval::FacilityAtomAllows(const QString& atom, const std::function<bool(int)>& hasFacility) {
  bool number = false;
  const int facility = atom.toInt(&number);
  return number && facility > 0 && hasFacility(facility);
}

// ---- The allowed details of an account (definition 138)

namespace {

enum : int {
  facViewAccs = 141,
  facEditAcc = 144,
  facEditGeneralAcc = 145,
  facAccDetRel = 149,
  facViewFreeAccs = 151,
  facEditFreeAcc = 152,
  facEditFreeGeneralAcc = 153,
  facViewOtherDeptAccs = 161,
  facEditOtherDeptAcc = 162,
  facEditOtherDeptGeneralAcc = 163,
};

// The account's own dataset and the five lists' (AccDetDS1 .. AccDetDS5).
constexpr char kAccDetRelAccount[] = "AccTreeDS";
constexpr char kAccDetRelLevels[] = "AccDetDS";

}  // namespace

bool TAccRequestEval::accDetRelRule(Op op, const QString& sourceName, const TDeltaRowValues& delta) {
  // The account's row is only changed, never made or removed here.
  if (sourceName == QLatin1String(kAccDetRelAccount))
    return op == Op::Modify && mayEditAccDetRel(delta) && CanModifyAcc(delta);
  if (!sourceName.startsWith(QLatin1String(kAccDetRelLevels)))
    return false;
  const TDeltaRowValues* account = delta.Master();
  if (!account || !mayEditAccDetRel(*account))
    return false;
  // A row belongs to the account it is written with, before and after.
  const QVariant accKey = account->OldValue(QStringLiteral("acc_Key"));
  QVariant v;
  if (op != Op::Insert && !sameKey(oldValue(delta, "adr_AccKey"), accKey))
    return false;
  if (op != Op::Delete && newValue(delta, "adr_AccKey", v) && !sameKey(v, accKey))
    return false;
  if (op == Op::Delete)
    return true;
  QVariant det;
  if (!newValue(delta, "adr_DetKey", det))
    det = oldValue(delta, "adr_DetKey");
  return detFitsAccDept(*account, delta, det);
}

bool TAccRequestEval::mayEditAccDetRel(const TDeltaRowValues& account) {
  if (!HasFacility(facAccDetRel) || !HasFacility(facViewAccs) || !HasFacility(facEditAcc))
    return false;
  // Up to the main level an account is a general one. A level that cannot
  // be read counts as general: the stricter rule.
  const QVariant mainLevel = account.Lookup(QStringLiteral("select orvsys_AccMainLevel from _orva_SysInf"), {});
  const QVariant level = account.OldValue(QStringLiteral("acc_Level"));
  const bool general = isNull(mainLevel) || isNull(level) || level.toInt() <= mainLevel.toInt();
  if (general && !HasFacility(facEditGeneralAcc))
    return false;
  if (asBool(account.OldValue(QStringLiteral("acc_DeptFree"))))
    return HasFacility(facViewFreeAccs) && HasFacility(facEditFreeAcc) &&
           (!general || HasFacility(facEditFreeGeneralAcc));
  if (isUserDept(account.OldValue(QStringLiteral("acc_Dept"))))
    return true;
  return HasFacility(facViewOtherDeptAccs) && HasFacility(facEditOtherDeptAcc) &&
         (!general || HasFacility(facEditOtherDeptGeneralAcc));
}

bool TAccRequestEval::detFitsAccDept(const TDeltaRowValues& account, const TDeltaRowValues& row,
                                     const QVariant& detKey) {
  // A department-free account takes any detail; a bound one a free detail
  // or one of its own department.
  // The flag is never null: none is no such detail.
  const QVariant detFree = row.Lookup(QStringLiteral("select det_DeptFree from _Dets where det_Key = ?"), {detKey});
  if (isNull(detFree))
    return false;
  if (asBool(account.OldValue(QStringLiteral("acc_DeptFree"))) || asBool(detFree))
    return true;
  const QVariant detDept = row.Lookup(QStringLiteral("select det_Dept from _Dets where det_Key = ?"), {detKey});
  return sameKey(detDept, account.OldValue(QStringLiteral("acc_Dept")));
}

// ---- end of the allowed details

bool TAccRequestEval::hasAnyArtSW() const {
  for (int k = 0; k < kArtSWKindCount; ++k)
    if (IsSWFullUse(k))
      return true;
  return false;
}

namespace {

// A new project's detail as the server makes it: in its group's
// department, whatever the row says.
class TProjectDetRow : public TDeltaRowValues {
 public:
  explicit TProjectDetRow(const TDeltaRowValues& row) : row_(row) {
    QVariant parent;
    row_.NewValue(QStringLiteral("det_ParentKey"), parent);
    free_ = row_.Lookup(QStringLiteral("select det_DeptFree from _Dets where det_Key = ?"), {parent});
    dept_ = row_.Lookup(QStringLiteral("select det_Dept from _Dets where det_Key = ?"), {parent});
  }
  QVariant OldValue(const QString& column) const override { return row_.OldValue(column); }
  bool NewValue(const QString& column, QVariant& value) const override {
    if (column.compare(QLatin1String("det_DeptFree"), Qt::CaseInsensitive) == 0) {
      value = free_;
      return true;
    }
    if (column.compare(QLatin1String("det_Dept"), Qt::CaseInsensitive) == 0) {
      value = dept_;
      return true;
    }
    return row_.NewValue(column, value);
  }
  QVariant Lookup(const QString& sql, const QVariantList& params) const override { return row_.Lookup(sql, params); }

 private:
  const TDeltaRowValues& row_;
  QVariant free_, dept_;
};

}  // namespace

bool TAccRequestEval::canInsertProject(const TDeltaRowValues& delta) {
  // A group that is not there gives no department: refused.
  const TProjectDetRow row(delta);
  QVariant free;
  row.NewValue(QStringLiteral("det_DeptFree"), free);
  return !isNull(free) && CanInsertDet(row);
}

bool TAccRequestEval::isCheckMarkKind(const TDeltaRowValues& delta, int kind) {
  // The row stays a mark of the definition's own kind.
  QVariant now;
  return equalsInt(oldValue(delta, "cm_Kind"), kind) && (!newValue(delta, "cm_Kind", now) || equalsInt(now, kind));
}

bool TAccRequestEval::mayWriteNote(const TDeltaRowValues& delta, QChar op) {
  // A note is the caller's own when it names him and he is known by
  // himself (has a user row, not only his groups'); new notes need such a
  // caller.
  const TUserInf& u = UserInf();
  const bool known = u.Num != -1;
  if (op == QLatin1Char('I') && !known)
    return false;
  const auto own = [&](const QVariant& v) { return known && equalsInt(v, u.Num); };
  QVariant now;
  const bool changes = op != QLatin1Char('D') && newValue(delta, "cn_AlertUserNum", now);
  if (op == QLatin1Char('I') && !changes)
    now = QVariant();
  bool mine = true;
  if (op != QLatin1Char('I'))
    mine = own(oldValue(delta, "cn_AlertUserNum"));
  if (op == QLatin1Char('I') || changes)
    mine = mine && own(now);
  return mine || HasFacility(2);
}

bool TAccRequestEval::CanGetRecords(int ddId) { return rowRule(ddId, Op::Read, QString(), nullptr); }

QStringList TAccRequestEval::WithheldColumns(int ddId) {
  QStringList out;
  if (ddId < kInvReportFirstDDId || ddId > kInvReportLastDDId || HasFacility(facInvMonetaryReps))
    return out;
  for (const char* column : kInvReportAmounts)
    out << QString::fromLatin1(column);
  return out;
}

bool TAccRequestEval::CanDeleteRecord(int ddId, const QString& sourceName, const TDeltaRowValues& delta) {
  return rowRule(ddId, Op::Delete, sourceName, &delta);
}

bool TAccRequestEval::CanModifyRecord(int ddId, const QString& sourceName, const TDeltaRowValues& delta) {
  return rowRule(ddId, Op::Modify, sourceName, &delta);
}

bool TAccRequestEval::CanInsertRecord(int ddId, const QString& sourceName, const TDeltaRowValues& delta) {
  return rowRule(ddId, Op::Insert, sourceName, &delta);
}

bool TAccRequestEval::lineOfMaster(Op op, const TDeltaRowValues& line) {
  const TDeltaRowValues* master = line.Master();
  if (!master)
    return false;
  // Null for a voucher the delta inserts: it holds no stored line.
  const QVariant stored = master->OldValue(QStringLiteral("art_Key"));
  if (op != Op::Insert && (isNull(stored) || !sameKey(oldValue(line, "tr_ArtKey"), stored)))
    return false;
  // A line that names its voucher names this one (a new voucher's key is
  // its master's once inserted); a move to another voucher is the row
  // rule's to refuse, after the parties are checked against it.
  QVariant named;
  if (op != Op::Insert || !newValue(line, "tr_ArtKey", named) || isNull(named))
    return true;
  QVariant inserted;
  if (isNull(stored))
    return master->NewValue(QStringLiteral("art_Key"), inserted) && sameKey(named, inserted);
  return sameKey(named, stored);
}

bool TAccRequestEval::isUserDept(const QVariant& dept) const { return isDeptOf(UserInf(), dept); }

namespace {

// The facilities of each sheet class: view, new, edit (none for closing
// sheets, which only their generator makes and changes), delete.
struct TSheetClassFacilities {
  int View, Insert, Modify, Delete;
};
const TSheetClassFacilities kSheetClasses[] = {
    {463, 464, 465, 466}, {467, 468, 469, 470}, {483, 484, 485, 486}, {487, 488, 0, 489},
    {490, 491, 492, 493}, {479, 480, 481, 482}, {475, 476, 477, 478}, {471, 472, 473, 474},
};
constexpr int kPriceCorrectionClass = 6;

enum : int {
  facMonetarySheets = 377,
  facOthersSheetsEdit = 495,
  facOthersSheetsDelete = 496,
  facSheetAmounts = 497,
  facOtherDeptSheets = 504,
  facOtherDeptNewSheet = 505,
  facOtherDeptSheetsEdit = 506,
  facOtherDeptSheetsDelete = 507,
  facFutureDate = 852,
  facOtherFiscalYear = 853,
};

// The view's dataset of the sheet itself; every other one is nested in it.
constexpr char kSheetDataSet[] = "InvArtDS";
// A receipt line's price parts, nested in the line.
constexpr char kPricePartsDataSet[] = "InvTransPricePartsDS";

}  // namespace

bool TAccRequestEval::invSheetHeaderRule(Op op, const TDeltaRowValues& sheet) {
  QVariant kind;
  if (op != Op::Insert || !newValue(sheet, "iart_InvArtKindKey", kind))
    kind = oldValue(sheet, "iart_InvArtKindKey");
  if (isNull(kind))
    return false;
  const QVariant cls = sheet.Lookup(QStringLiteral("select iak_Class from _InvArtKinds where iak_Key = ?"), {kind});
  if (isNull(cls) || cls.toInt() < 0 || cls.toInt() > 7)
    return false;
  const TSheetClassFacilities& f = kSheetClasses[cls.toInt()];
  // Every change is the user's own: one defined by himself, not only
  // through his groups.
  if (!HasFacility(f.View) || UserInf().Num == -1)
    return false;
  const int me = UserInf().Num;
  QVariant dept = oldValue(sheet, "art_Dept");
  if (op == Op::Insert) {
    newValue(sheet, "art_Dept", dept);
    if (!HasFacility(f.Insert) || (cls.toInt() != kPriceCorrectionClass && !HasFacility(facSheetAmounts)))
      return false;
    if (!isUserDept(dept) && (!HasFacility(facOtherDeptNewSheet) || !HasFacility(facOtherDeptSheets)))
      return false;
    // A date before the department's last sheet of the year (facility
    // 494) is the sheets' write path's to refuse, in the editor's words.
    QVariant date;
    newValue(sheet, "art_Date", date);
    return sheetDateAllowed(date);
  }
  const bool other = !isUserDept(dept);
  const bool mine = equalsInt(oldValue(sheet, "art_InserterNum"), me);
  QVariant date;
  if (op == Op::Modify && newValue(sheet, "art_Date", date) && !sheetDateAllowed(date))
    return false;
  if (op == Op::Modify) {
    QVariant moved;
    if (newValue(sheet, "art_Dept", moved) && !sameKey(moved, dept) && !isUserDept(moved) &&
        !HasFacility(facOtherDeptNewSheet))
      return false;
    return f.Modify && HasFacility(f.Modify) &&
           (!other || (HasFacility(facOtherDeptSheets) && HasFacility(facOtherDeptSheetsEdit))) &&
           (mine || HasFacility(facOthersSheetsEdit));
  }
  return HasFacility(f.Delete) && (cls.toInt() == kPriceCorrectionClass || HasFacility(facSheetAmounts)) &&
         (!other || (HasFacility(facOtherDeptSheets) && HasFacility(facOtherDeptSheetsDelete))) &&
         (mine || HasFacility(facOthersSheetsDelete));
}

bool TAccRequestEval::sheetDateAllowed(const QVariant& date) {
  if (isNull(date))
    return true;
  const TDateTime d = DbValue::fromVariant(date).toDateTime();
  // After today, and outside the session's fiscal year, each with its own
  // facility.
  if (int(d) > int(Date()) && !HasFacility(facFutureDate))
    return false;
  if (SessionFYEnd > SessionFYStart && (d < SessionFYStart || d >= SessionFYEnd) && !HasFacility(facOtherFiscalYear))
    return false;
  return true;
}

bool TAccRequestEval::invSheetRule(Op op, const QString& sourceName, const TDeltaRowValues* delta) {
  if (op == Op::Read)
    return std::any_of(std::begin(kSheetClasses), std::end(kSheetClasses),
                       [this](const TSheetClassFacilities& f) { return HasFacility(f.View); });
  if (!delta)
    return false;
  if (sourceName == QLatin1String(kSheetDataSet))
    return invSheetHeaderRule(op, *delta) && (op == Op::Delete || sheetCentresAllowed(*delta));
  // A nested row: judged with its sheet, the top of its masters, which the
  // row changes (a new sheet's rows are made with it).
  const TDeltaRowValues* sheet = delta->Master();
  while (sheet && sheet->Master())
    sheet = sheet->Master();
  if (!sheet)
    return false;
  const QVariant stored = sheet->OldValue(QStringLiteral("art_Key"));
  if (!invSheetHeaderRule(isNull(stored) ? Op::Insert : Op::Modify, *sheet))
    return false;
  if (sourceName == QLatin1String(kPricePartsDataSet))
    return pricePartsOfSheet(op, *delta, *sheet);
  // A row stored under the sheet belongs to it.
  if (op != Op::Insert && (isNull(stored) || !sameKey(oldValue(*delta, "tr_ArtKey"), stored)))
    return false;
  QVariant v;
  if (!isNull(stored) && newValue(*delta, "tr_ArtKey", v) && !isNull(v) && !sameKey(v, stored))
    return false;
  if (sourceName == QLatin1String("InHandTransesDS") || sourceName == QLatin1String("XOTransesDS")) {
    // Goods amounts change with their own facility; prices with the
    // monetary one.
    const QVariant cls = sheet->Lookup(QStringLiteral("select iak_Class from _InvArtKinds where iak_Key = ?"),
                                       {isNull(stored) ? [&] { QVariant k; newValue(*sheet, "iart_InvArtKindKey", k); return k; }()
                                                       : oldValue(*sheet, "iart_InvArtKindKey")});
    const bool amounts = op != Op::Modify || newValue(*delta, "itr_Amount", v);
    if (amounts && !(equalsInt(cls, kPriceCorrectionClass) || HasFacility(facSheetAmounts)))
      return false;
    if (newValue(*delta, "itr_Price", v) && !isNull(v) && !HasFacility(facMonetarySheets))
      return false;
  }
  return op == Op::Delete || sheetCentresAllowed(*delta);
}

bool TAccRequestEval::pricePartsOfSheet(Op op, const TDeltaRowValues& parts, const TDeltaRowValues& sheet) {
  // A line's price parts belong to the sheet through their line: the line
  // they name, as stored (or, new, the line the write keyed above them), is
  // one of the sheet's voucher; the prices are monetary.
  QVariant line = oldValue(parts, "itrpp_InvTransKey");
  if (op == Op::Insert && (!newValue(parts, "itrpp_InvTransKey", line) || isNull(line)) && parts.Master()) {
    line = parts.Master()->OldValue(QStringLiteral("itr_Key"));
    if (isNull(line))
      newValue(*parts.Master(), "itr_Key", line);
  }
  QVariant moved;
  if (op == Op::Modify && newValue(parts, "itrpp_InvTransKey", moved) && !sameKey(moved, line))
    return false;
  QVariant art = sheet.OldValue(QStringLiteral("art_Key"));
  if (isNull(art))
    newValue(sheet, "art_Key", art);
  if (isNull(line) || isNull(art))
    return false;
  const QVariant of = parts.Lookup(QStringLiteral("select itr_ArtKey from _InvTranses where itr_Key = ?"), {line});
  if (isNull(of) || !sameKey(of, art))
    return false;
  return op == Op::Delete || HasFacility(facMonetarySheets);
}

bool TAccRequestEval::sheetCentresAllowed(const TDeltaRowValues& row) {
  // The centres a sheet's header (its centre and delivery centre) and its
  // lines name, as written.
  for (const char* column : {"iart_InvCenterKey", "iart_ICDelivKey", "itr_InvCenterKey"}) {
    QVariant v;
    if (newValue(row, column, v) && !MayUseInvCenter(row, v))
      return false;
  }
  return true;
}

// ---- Temporary receipts

namespace {

// The temporary receipt editor's facilities.
enum : int {
  facQrtView = 1134,
  facQrtNew = 1135,
  facQrtEdit = 1136,
  facQrtDelete = 1137,
  facQrtInspected = 1138,
  facQrtReturned = 1139,
  facQrtOtherDeptNew = 1141,
  facQrtOtherDeptEdit = 1142,
  facQrtOtherDeptDelete = 1143,
  facQrtWithoutRequest = 1154,
  facQrtOthersLines = 1234,
};

constexpr char kQrtSheetDataSet[] = "InvQrtArtsDS";
constexpr char kQrtLinesDataSet[] = "InvQrtTransesDS";

// A line's column as the write leaves it: the value sent, else the stored
// one.
QVariant qrtFinal(const TDeltaRowValues& row, const char* column, bool inserting) {
  QVariant v;
  if (newValue(row, column, v))
    return v;
  return inserting ? QVariant() : oldValue(row, column);
}

// The centres a row names, as written, are the caller's to use.
bool qrtCentresAllowed(TAccRequestEval& e, const TDeltaRowValues& row, std::initializer_list<const char*> columns) {
  for (const char* column : columns) {
    QVariant v;
    if (newValue(row, column, v) && !e.MayUseInvCenter(row, v))
      return false;
  }
  return true;
}

bool qrtSet(const QVariant& v) {
  if (isNull(v))
    return false;
  if (v.metaType() == QMetaType::fromType<bool>())
    return v.toBool();
  return !equalsInt(v, 0);
}

}  // namespace

bool TAccRequestEval::invQrtDateAllowed(const TDeltaRowValues& row, const QVariant& date) {
  if (isNull(date))
    return true;
  const TDateTime d = DbValue::fromVariant(date).toDateTime();
  // Only the current fiscal year's sheets are written (a user who may
  // choose another year works in the one he chose), on a day the user may
  // write (another than today with 852), not on or before the protected or
  // final-post date.
  if (SessionFYEnd > SessionFYStart && (d < SessionFYStart || d >= SessionFYEnd) && !HasFacility(facChangeFiscalYear))
    return false;
  if (int(d) != int(Date()) && !HasFacility(facFutureDate))
    return false;
  for (const char* limit : {"orvsys_LockedDate", "orvsys_PostedDate"}) {
    const QVariant at = row.Lookup(QStringLiteral("select %1 from _orva_SysInf").arg(QLatin1String(limit)), {});
    if (!isNull(at) && int(d) <= int(DbValue::fromVariant(at).toDateTime()))
      return false;
  }
  return true;
}

bool TAccRequestEval::invQrtHeaderRule(Op op, const TDeltaRowValues& sheet) {
  // New, changed and deleted by a user of his own, not one who holds the
  // right only through his groups.
  if (!HasFacility(facQrtView) || UserInf().Num == -1)
    return false;
  QVariant dept = oldValue(sheet, "iqart_Dept"), date = oldValue(sheet, "iqart_Date"), v;
  if (op == Op::Insert) {
    newValue(sheet, "iqart_Dept", dept);
    newValue(sheet, "iqart_Date", date);
    return HasFacility(facQrtNew) && (isUserDept(dept) || HasFacility(facQrtOtherDeptNew)) &&
           invQrtDateAllowed(sheet, date);
  }
  const bool del = op == Op::Delete;
  if (!HasFacility(del ? facQrtDelete : facQrtEdit))
    return false;
  if (!isUserDept(dept) && !HasFacility(del ? facQrtOtherDeptDelete : facQrtOtherDeptEdit))
    return false;
  if (!invQrtDateAllowed(sheet, date))
    return false;
  if (del)
    return true;
  if (newValue(sheet, "iqart_Dept", v) && !sameKey(v, dept) && !isUserDept(v) && !HasFacility(facQrtOtherDeptNew))
    return false;
  return !newValue(sheet, "iqart_Date", v) || invQrtDateAllowed(sheet, v);
}

bool TAccRequestEval::invQrtRule(Op op, const QString& sourceName, const TDeltaRowValues* delta) {
  if (op == Op::Read)
    return HasFacility(facQrtView);
  if (!delta)
    return false;
  if (sourceName == QLatin1String(kQrtSheetDataSet))
    return invQrtHeaderRule(op, *delta) &&
           (op == Op::Delete || qrtCentresAllowed(*this, *delta, {"iqart_InvCenterKey", "iqart_ICDelivKey"}));
  if (sourceName != QLatin1String(kQrtLinesDataSet))
    return false;
  // A line is a change of its sheet (a new sheet's lines are made with
  // it) and stays under it.
  const TDeltaRowValues* sheet = delta->Master();
  if (!sheet)
    return false;
  const QVariant stored = sheet->OldValue(QStringLiteral("iqart_Key"));
  if (!invQrtHeaderRule(isNull(stored) ? Op::Insert : Op::Modify, *sheet))
    return false;
  QVariant v;
  if (op != Op::Insert && (isNull(stored) || !sameKey(oldValue(*delta, "iqtr_InvQrtArtKey"), stored)))
    return false;
  if (!isNull(stored) && newValue(*delta, "iqtr_InvQrtArtKey", v) && !isNull(v) && !sameKey(v, stored))
    return false;
  const bool inserting = op == Op::Insert;
  if (!inserting) {
    // What the line was: another user's, inspected or returned.
    const QVariant inserter = oldValue(*delta, "iqtr_Inserter");
    if (!isNull(inserter) && !equalsInt(inserter, UserInf().Num) && !HasFacility(facQrtOthersLines))
      return false;
    if (!equalsInt(oldValue(*delta, "iqtr_State"), 0) && !HasFacility(facQrtInspected))
      return false;
    if (qrtSet(oldValue(*delta, "iqtr_Returned")) && !HasFacility(facQrtReturned))
      return false;
  }
  if (op == Op::Delete)
    return true;
  // What the line becomes.
  if (!equalsInt(qrtFinal(*delta, "iqtr_State", inserting), 0) && !HasFacility(facQrtInspected))
    return false;
  if (qrtSet(qrtFinal(*delta, "iqtr_Returned", inserting)) && !HasFacility(facQrtReturned))
    return false;
  if (isNull(qrtFinal(*delta, "iqtr_InvPreTransKey", inserting)) && !HasFacility(facQrtWithoutRequest))
    return false;
  return qrtCentresAllowed(*this, *delta, {"iqtr_InvCenterKey"});
}

// ---- Stock-taking sheets

namespace {

enum : int {
  facCntView = 518,
  facCntNew = 519,
  facCntDelete = 520,
  facCntEdit = 521,
  facCntCounts = 522,
  facCntFinal = 523,
};

constexpr char kCntListDataSet[] = "InvCntArtsDS";
constexpr char kCntSheetDataSet[] = "InvCntArtDS";
constexpr char kCntLinesDataSet[] = "InvCntTransesDS";
constexpr int kInventorySW = 2;

// The first three counts and their descriptions, and the final count with
// its description: each pair written only in its own editor.
constexpr const char* kCntCounts[] = {"ictr_Cnt1",  "ictr_Cnt2",  "ictr_Cnt3",
                                      "ictr_Desc1", "ictr_Desc2", "ictr_Desc3"};
constexpr const char* kCntFinal[] = {"ictr_CntFinal", "ictr_DescFinal"};

// Whether the row writes one of the columns: an insert that gives a value,
// a change that sends another value than the stored one.
template <size_t N>
bool cntWrites(const TDeltaRowValues& row, const char* const (&columns)[N], bool inserting) {
  for (const char* column : columns) {
    QVariant v;
    if (!newValue(row, column, v))
      continue;
    const QVariant old = inserting ? QVariant() : oldValue(row, column);
    if (isNull(v) != isNull(old) || (!isNull(v) && comparableText(v) != comparableText(old)))
      return true;
  }
  return false;
}

}  // namespace

bool TAccRequestEval::invCntStockAllowed(const TDeltaRowValues& row, const QVariant& stock) {
  // A warehouse restricted to its users is written only by one of them.
  if (isNull(stock) || UserInf().HasAuxItem(auxStocks, stock.toInt()))
    return true;
  const QVariant restricted = row.Lookup(QStringLiteral("select st_Restricted from _Stocks where st_Key = ?"), {stock});
  return !isNull(restricted) && equalsInt(restricted, 0);
}

bool TAccRequestEval::invCntSheetAllowed(Op op, const QString& sourceName, const TDeltaRowValues& sheet) {
  // The list writes with full use of inventory; each write its facility,
  // on a warehouse of the user's, as stored and as written.
  if (sourceName == QLatin1String(kCntListDataSet) && !IsSWFullUse(kInventorySW))
    return false;
  if (!HasFacility(op == Op::Insert ? facCntNew : op == Op::Delete ? facCntDelete : facCntEdit))
    return false;
  if (op != Op::Insert && !invCntStockAllowed(sheet, oldValue(sheet, "icart_StockKey")))
    return false;
  QVariant stock;
  return op == Op::Delete || !newValue(sheet, "icart_StockKey", stock) || invCntStockAllowed(sheet, stock);
}

bool TAccRequestEval::invCntRule(Op op, const QString& sourceName, const TDeltaRowValues* delta) {
  if (!HasFacility(facCntView))
    return false;
  if (op == Op::Read)
    return true;
  if (!delta)
    return false;
  if (sourceName == QLatin1String(kCntListDataSet) || sourceName == QLatin1String(kCntSheetDataSet))
    return invCntSheetAllowed(op, sourceName, *delta);
  if (sourceName != QLatin1String(kCntLinesDataSet))
    return false;
  // A line is a change of its stored sheet, made in one of the editors,
  // and stays under that sheet.
  const TDeltaRowValues* sheet = delta->Master();
  if (!sheet)
    return false;
  const QVariant stored = sheet->OldValue(QStringLiteral("icart_Key"));
  if (isNull(stored) || !HasFacility(facCntEdit) || (!HasFacility(facCntCounts) && !HasFacility(facCntFinal)))
    return false;
  if (!invCntStockAllowed(*delta, sheet->OldValue(QStringLiteral("icart_StockKey"))))
    return false;
  QVariant v;
  if (op != Op::Insert && !sameKey(oldValue(*delta, "ictr_InvCntArtKey"), stored))
    return false;
  if (newValue(*delta, "ictr_InvCntArtKey", v) && !isNull(v) && !sameKey(v, stored))
    return false;
  if (op == Op::Delete)
    return true;
  const bool inserting = op == Op::Insert;
  if (cntWrites(*delta, kCntCounts, inserting) && !HasFacility(facCntCounts))
    return false;
  return !cntWrites(*delta, kCntFinal, inserting) || HasFacility(facCntFinal);
}

bool TAccRequestEval::CanDeleteArt(const TDeltaRowValues& delta) {
  if (!HasFacility(107))
    return false;
  if (!HasFacility(129) && !isUserDept(oldValue(delta, "art_Dept")))
    return false;
  const int me = UserInf().Num;
  if (!HasFacility(109) && !equalsInt(oldValue(delta, "art_InserterNum"), me) &&
      !equalsInt(oldValue(delta, "art_CheckerNum"), me))
    return false;
  if (!HasFacility(108) && !equalsInt(oldValue(delta, "art_State"), 0))
    return false;
  return true;
}

bool TAccRequestEval::CanModifyArt(const TDeltaRowValues& delta) {
  if (!HasFacility(104))
    return false;
  if (!HasFacility(128) && !isUserDept(oldValue(delta, "art_Dept")))
    return false;
  const int me = UserInf().Num;
  if (!HasFacility(106) && !equalsInt(oldValue(delta, "art_InserterNum"), me) &&
      !equalsInt(oldValue(delta, "art_CheckerNum"), me))
    return false;
  if (!HasFacility(105)) {
    if (!equalsInt(oldValue(delta, "art_State"), 0))
      return false;
    QVariant state;
    if (newValue(delta, "art_State", state) && !equalsInt(state, 0))
      return false;
  }
  // A voucher moved to another department is made there as well.
  QVariant dept;
  if (newValue(delta, "art_Dept", dept) && !sameKey(dept, oldValue(delta, "art_Dept")) && !HasFacility(127) &&
      !isUserDept(dept))
    return false;
  return true;
}

bool TAccRequestEval::CanInsertArt(const TDeltaRowValues& delta) {
  if (!HasFacility(102) && !HasFacility(103))
    return false;
  QVariant v;
  newValue(delta, "art_Dept", v);
  if (!HasFacility(127) && !isUserDept(v))
    return false;
  QVariant state;
  newValue(delta, "art_State", state);
  if (!HasFacility(105) && !equalsInt(state, 0))
    return false;
  return true;
}

// ---- Goods requests

namespace {

enum : int {
  facPreArtView = 508,
  facPreArtNew = 509,
  facPreArtEdit = 510,
  facPreTransConfirm = 511,
  facPreArtDelete = 512,
  facPreTransReserve = 565,
  facOtherDeptPreArtNew = 625,
  facOtherDeptPreArtEdit = 626,
  facOtherDeptPreArtDelete = 627,
  facOthersPreTranses = 1230,
};

constexpr char kPreArtDataSet[] = "InvPreArtsDS";

bool preFlagSet(const QVariant& v) { return !isNull(v) && v.toInt() != 0; }

}  // namespace

bool TAccRequestEval::preArtDateAllowed(const QVariant& date) {
  // A request has a date, judged as a sheet's: after today with 852,
  // outside the session's fiscal year with 853.
  return !isNull(date) && sheetDateAllowed(date);
}

bool TAccRequestEval::invPreArtHeaderRule(Op op, const TDeltaRowValues& sheet) {
  // Every change is the user's own (not only through his groups), with the
  // reading facility.
  if (!HasFacility(facPreArtView) || UserInf().Num == -1)
    return false;
  QVariant dept = oldValue(sheet, "ipart_Dept"), date = oldValue(sheet, "ipart_Date"), v;
  if (op == Op::Insert) {
    newValue(sheet, "ipart_Dept", dept);
    newValue(sheet, "ipart_Date", date);
    return HasFacility(facPreArtNew) && (isUserDept(dept) || HasFacility(facOtherDeptPreArtNew)) &&
           preArtDateAllowed(date);
  }
  if (!preArtDateAllowed(date))
    return false;
  if (op == Op::Delete)
    return HasFacility(facPreArtDelete) && (isUserDept(dept) || HasFacility(facOtherDeptPreArtDelete));
  if (!HasFacility(facPreArtEdit) || (!isUserDept(dept) && !HasFacility(facOtherDeptPreArtEdit)))
    return false;
  if (newValue(sheet, "ipart_Dept", v) && !isUserDept(v) && !HasFacility(facOtherDeptPreArtEdit))
    return false;
  return !newValue(sheet, "ipart_Date", v) || preArtDateAllowed(v);
}

bool TAccRequestEval::invPreArtRule(Op op, const QString& sourceName, const TDeltaRowValues& delta) {
  if (sourceName == QLatin1String(kPreArtDataSet))
    return invPreArtHeaderRule(op, delta) && (op == Op::Delete || sheetCentresAllowed(delta));
  if (sourceName != QLatin1String("InvPreTransesDS"))
    return false;
  // A line is written with its sheet, which the write changes (a new
  // sheet's lines are made with it), and belongs to it.
  const TDeltaRowValues* sheet = delta.Master();
  if (!sheet)
    return false;
  const QVariant stored = oldValue(*sheet, "ipart_Key");
  if (!invPreArtHeaderRule(isNull(stored) ? Op::Insert : Op::Modify, *sheet))
    return false;
  if (op != Op::Insert && (isNull(stored) || !sameKey(oldValue(delta, "iptr_InvPreArtKey"), stored)))
    return false;
  QVariant v;
  if (!isNull(stored) && newValue(delta, "iptr_InvPreArtKey", v) && !isNull(v) && !sameKey(v, stored))
    return false;
  if (op != Op::Insert) {
    // A stored line: another user's needs 1230, a confirmed one 511, a
    // reserved one 565.
    const int me = UserInf().Num;
    if (!equalsInt(oldValue(delta, "iptr_Inserter"), me) && !equalsInt(oldValue(delta, "iptr_Confirmer"), me) &&
        !HasFacility(facOthersPreTranses))
      return false;
    if (preFlagSet(oldValue(delta, "iptr_Confirmed")) && !HasFacility(facPreTransConfirm))
      return false;
    if (preFlagSet(oldValue(delta, "iptr_Reserved")) && !HasFacility(facPreTransReserve))
      return false;
    if (op == Op::Delete)
      return true;
  }
  if (newValue(delta, "iptr_Confirmed", v) && preFlagSet(v) && !HasFacility(facPreTransConfirm))
    return false;
  if (newValue(delta, "iptr_Reserved", v) && preFlagSet(v) && !HasFacility(facPreTransReserve))
    return false;
  return sheetCentresAllowed(delta);
}

// ---- The vouchers of the other modules

namespace {

// A module's voucher facilities; 0 where the module has none (its vouchers
// are not made or deleted through the voucher definition).
struct ModuleArtFacilities {
  int owner;
  int insertAnyDate, insertLastDate, insertOtherDept;
  int modify, modifyOperational, modifyOthers, modifyOtherDept;
  int del, delOperational, delOthers, delOtherDept;
  bool sheetHeader;  // the header's numbers, date, state and people come from a sheet
  // Switching a voucher between draft and operational; 0: not asked.
  int stateSwitch = 0;
};

const ModuleArtFacilities kModuleArts[] = {
    {1, 299, 300, 315, 301, 302, 304, 316, 306, 307, 308, 317, false, 303},
    {2, 0, 0, 0, 450, 451, 452, 460, 0, 0, 0, 0, true},
    {3, 0, 0, 0, 608, 609, 610, 618, 0, 0, 0, 0, true},
    {4, 871, 872, 887, 873, 874, 876, 888, 878, 879, 880, 889, false},
};

// The header columns an inventory or sales voucher keeps from its sheet.
const char* const kSheetArtColumns[] = {"art_Num",        "art_NumInDept",   "art_Date",      "art_Dept",
                                        "art_Kind",       "art_State",       "art_OwnerSW",   "art_InserterNum",
                                        "art_CheckerNum", "art_VerifierNum", "art_PosterNum", "art_Origin",
                                        "art_SrcKey",     "art_SrcVersion",  "art_MstArtKey", "art_OpCenterKey"};

}  // namespace

bool TAccRequestEval::moduleArtRule(char op, int owner, const TDeltaRowValues& delta) {
  const ModuleArtFacilities* f = nullptr;
  for (const ModuleArtFacilities& m : kModuleArts)
    if (m.owner == owner)
      f = &m;
  if (!f)
    return false;
  const int me = UserInf().Num;
  const bool mine =
      equalsInt(oldValue(delta, "art_InserterNum"), me) || equalsInt(oldValue(delta, "art_CheckerNum"), me);
  QVariant v;
  switch (op) {
    case 'I': {
      if (!f->insertAnyDate || (!HasFacility(f->insertAnyDate) && !HasFacility(f->insertLastDate)))
        return false;
      if (!newValue(delta, "art_OwnerSW", v) || !equalsInt(v, owner))
        return false;
      QVariant dept;
      newValue(delta, "art_Dept", dept);
      if (!HasFacility(f->insertOtherDept) && !isUserDept(dept))
        return false;
      QVariant state;
      newValue(delta, "art_State", state);
      return HasFacility(f->modifyOperational) || equalsInt(state, 0);
    }
    case 'M': {
      if (!HasFacility(f->modify) || !equalsInt(oldValue(delta, "art_OwnerSW"), owner))
        return false;
      if (newValue(delta, "art_OwnerSW", v) && !equalsInt(v, owner))
        return false;
      if (!HasFacility(f->modifyOtherDept) && !isUserDept(oldValue(delta, "art_Dept")))
        return false;
      // Moved to another department: made there as well.
      if (newValue(delta, "art_Dept", v) && !sameKey(v, oldValue(delta, "art_Dept")) && !isUserDept(v) &&
          (!f->insertOtherDept || !HasFacility(f->insertOtherDept)))
        return false;
      if (!HasFacility(f->modifyOthers) && !mine)
        return false;
      if (!HasFacility(f->modifyOperational)) {
        if (!equalsInt(oldValue(delta, "art_State"), 0))
          return false;
        if (newValue(delta, "art_State", v) && !equalsInt(v, 0))
          return false;
      }
      if (f->stateSwitch && newValue(delta, "art_State", v) && !HasFacility(f->stateSwitch)) {
        const QVariant old = oldValue(delta, "art_State");
        const bool draftOrOperational =
            (equalsInt(old, 0) && equalsInt(v, 1)) || (equalsInt(old, 1) && equalsInt(v, 0));
        if (draftOrOperational)
          return false;
      }
      if (f->sheetHeader)
        for (const char* column : kSheetArtColumns)
          if (newValue(delta, column, v))
            return false;
      return true;
    }
    case 'D':
      if (!f->del || !HasFacility(f->del) || !equalsInt(oldValue(delta, "art_OwnerSW"), owner))
        return false;
      if (!HasFacility(f->delOtherDept) && !isUserDept(oldValue(delta, "art_Dept")))
        return false;
      if (!HasFacility(f->delOthers) && !mine)
        return false;
      return HasFacility(f->delOperational) || equalsInt(oldValue(delta, "art_State"), 0);
    default: return false;
  }
}

// ---- end of the module vouchers

bool TAccRequestEval::treeRow(const TTreeRights& t, Op op, const TDeltaRowValues& d) {
  auto col = [&](const char* stem) { return treeCol(t, stem); };
  auto has = [&](int f, bool top, int twin) { return HasFacility(f) && (!top || HasFacility(twin)); };
  // The group: the new parent when the change names one, else the stored.
  QVariant parent;
  const bool parentChanges = op != Op::Delete && d.NewValue(col("ParentKey"), parent);
  if (op == Op::Modify && !parentChanges)
    parent = d.OldValue(col("ParentKey"));
  const bool atRoot = isNull(parent) || parent.toLongLong() <= 0;
  auto groupValue = [&](const char* stem) {
    return d.Lookup(
        QStringLiteral("select %1 from %2 where %3 = ?").arg(col(stem), QString::fromLatin1(t.Table), col("Key")),
        {parent});
  };
  // Whether a row at that level is a top row.
  int mainLevel = 1;
  if (t.Accounts) {
    const QVariant ml = d.Lookup(QStringLiteral("select orvsys_AccMainLevel from _orva_SysInf"), {});
    mainLevel = isNull(ml) ? 3 : ml.toInt();
  }
  auto topAt = [&](int level) { return level <= mainLevel; };
  const int newLevel = atRoot ? 1 : groupValue("Level").toInt() + 1;
  bool top = false;
  if (op == Op::Insert)
    top = topAt(newLevel);
  else
    top = topAt(d.OldValue(col("Level")).toInt()) || (parentChanges && topAt(newLevel));

  const QString freeCol = col("DeptFree"), deptCol = col("Dept");
  if (op == Op::Delete) {
    if (!has(t.Delete, top, t.DeleteTop))
      return false;
    if (asBool(d.OldValue(freeCol)))
      return has(t.FreeDelete, top, t.FreeDeleteTop);
    return isUserDept(d.OldValue(deptCol)) || has(t.OtherDelete, top, t.OtherDeleteTop);
  }
  // The department state the row has (before a change) and will have.
  auto allowedState = [&](bool isFree, const QVariant& dept) {
    if (isFree)
      return has(t.FreeWrite, top, t.FreeWriteTop);
    return isUserDept(dept) || has(t.OtherWrite, top, t.OtherWriteTop);
  };
  bool isFree = false;
  QVariant dept, v;
  if (op == Op::Insert) {
    if (!has(t.Insert, top, t.InsertTop))
      return false;
  } else {
    if (!has(t.Modify, top, t.ModifyTop))
      return false;
    isFree = asBool(d.OldValue(freeCol));
    dept = d.OldValue(deptCol);
    if (!allowedState(isFree, dept))
      return false;
    // Renaming is a facility of its own.
    if (!HasFacility(t.Rename) && d.NewValue(col("Name"), v) && v.toString() != d.OldValue(col("Name")).toString())
      return false;
  }
  if (d.NewValue(freeCol, v))
    isFree = asBool(v);
  if (d.NewValue(deptCol, v))
    dept = v;
  if (!allowedState(isFree, dept))
    return false;
  const bool groupFree = atRoot || asBool(groupValue("DeptFree"));
  if (op == Op::Insert && groupFree && !HasFacility(t.UnderFree))
    return false;
  return isFree || !groupFree || HasFacility(t.BoundUnderFree);
}

bool TAccRequestEval::CanDeleteAcc(const TDeltaRowValues& d) { return treeRow(kAccRights, Op::Delete, d); }
bool TAccRequestEval::CanModifyAcc(const TDeltaRowValues& d) { return treeRow(kAccRights, Op::Modify, d); }
bool TAccRequestEval::CanInsertAcc(const TDeltaRowValues& d) { return treeRow(kAccRights, Op::Insert, d); }
bool TAccRequestEval::CanDeleteDet(const TDeltaRowValues& d) { return treeRow(kDetRights, Op::Delete, d); }
bool TAccRequestEval::CanModifyDet(const TDeltaRowValues& d) { return treeRow(kDetRights, Op::Modify, d); }
bool TAccRequestEval::CanInsertDet(const TDeltaRowValues& d) { return treeRow(kDetRights, Op::Insert, d); }

namespace {

// The facilities of the goods and centre trees. A goods item's posting
// patterns are facilities of their own; a centre is written only by a user
// it is allowed to.
struct TCodeTreeRights {
  const char* Table;
  const char* Prefix;
  int Insert, InsertGroup, Modify, ModifyGroup, Delete, DeleteGroup, Rename;
  bool CentreCodes;
};

const TCodeTreeRights kMatRights{"_Mats", "mat", 433, 434, 435, 436, 437, 438, 439, false};
const TCodeTreeRights kCenterRights{"_InvCenters", "ic", 441, 442, 443, 445, 446, 447, 448, true};

enum : int {
  facMatFinPatChange = 841,
  facMatSalesPatChange = 842,
};

// Whether the delta gives the column a value other than the stored one.
bool changesColumn(const TDeltaRowValues& d, const QString& column) {
  QVariant v;
  if (!d.NewValue(column, v))
    return false;
  const QVariant old = d.OldValue(column);
  if (isNull(v) || isNull(old))
    return isNull(v) != isNull(old);
  return v.toString() != old.toString();
}

}  // namespace

bool TAccRequestEval::codeTreeRow(char tree, Op op, const TDeltaRowValues& d) {
  const TCodeTreeRights& t = tree == 'm' ? kMatRights : kCenterRights;
  if (!IsSWFullUse(2) && !IsSWFullUse(3))
    return false;
  const QString prefix = QString::fromLatin1(t.Prefix) + QLatin1Char('_');
  QVariant v;
  const bool wasGroup = op != Op::Insert && d.OldValue(prefix + QStringLiteral("CDC")).toInt() > 0;
  const bool becomesGroup = op != Op::Delete && d.NewValue(prefix + QStringLiteral("CDC"), v) && v.toInt() > 0;
  const bool group = wasGroup || becomesGroup;
  switch (op) {
    case Op::Insert: return HasFacility(t.Insert) && (!group || HasFacility(t.InsertGroup));
    case Op::Delete:
      return HasFacility(t.Delete) && (!group || HasFacility(t.DeleteGroup)) && (!t.CentreCodes || centreAllowed(d));
    case Op::Modify:
      if (!HasFacility(t.Modify) || (group && !HasFacility(t.ModifyGroup)))
        return false;
      if (!t.CentreCodes) {
        if (changesColumn(d, QStringLiteral("mat_FinPatKey")) && !HasFacility(facMatFinPatChange))
          return false;
        if ((changesColumn(d, QStringLiteral("mat_SalesFinPatKey")) ||
             changesColumn(d, QStringLiteral("mat_SalesDetKey"))) &&
            !HasFacility(facMatSalesPatChange))
          return false;
      } else if (!centreAllowed(d)) {
        return false;
      }
      // Renaming is a facility of its own.
      return HasFacility(t.Rename) || !changesColumn(d, prefix + QStringLiteral("Name"));
    default: return false;
  }
}

bool TAccRequestEval::centreAllowed(const TDeltaRowValues& d) {
  const TUserInf& u = UserInf();
  if (!u.HasAuxText(auxInvCenters, d.OldValue(QStringLiteral("ic_Code")).toString(), true))
    return false;
  // A centre moved under another group takes that group's code.
  QVariant parent;
  if (!d.NewValue(QStringLiteral("ic_ParentKey"), parent) || isNull(parent))
    return !d.NewValue(QStringLiteral("ic_ParentKey"), parent) || u.HasAuxText(auxInvCenters, QString(), true);
  return centreKeyInList(d, parent.toLongLong());
}

bool TAccRequestEval::centreKeyInList(const TDeltaRowValues& rows, qint64 key) {
  const QVariant code = rows.Lookup(QStringLiteral("select ic_Code from _InvCenters where ic_Key = ?"), {key});
  return !isNull(code) && UserInf().HasAuxText(auxInvCenters, code.toString(), true);
}

bool TAccRequestEval::MayUseInvCenter(const TDeltaRowValues& rows, const QVariant& centreKey) {
  if (isNull(centreKey) || centreKey.toLongLong() == 0)
    return true;
  return centreKeyInList(rows, centreKey.toLongLong());
}

int TAccRequestEval::GetFormDefKindFacility(int kind) { return kindFacility(kind, &KindFacilities::form); }
int TAccRequestEval::GetMDKindFacility(int kind) { return kindFacility(kind, &KindFacilities::md); }
int TAccRequestEval::GetPrnTemplateKindFacility(int kind) { return kindFacility(kind, &KindFacilities::prn); }

bool TAccRequestEval::CanUseFormDefKind(int kind) { return HasFacility(GetFormDefKindFacility(kind)); }
bool TAccRequestEval::CanUseMDKind(int kind) { return HasFacility(GetMDKindFacility(kind)); }
bool TAccRequestEval::CanUsePrnTemplateKind(int kind) { return HasFacility(GetPrnTemplateKindFacility(kind)); }

void TAccRequestEval::AdjustAuxList() {
  TRequestEval::AdjustAuxList();
  TUserInf& u = UserInf();
  if (u.IsOwner)
    return;
  bool dataEntry = false;
  for (int k = 0; k < SWKindCount; ++k)
    dataEntry |= GetSWInf(k).Level == 3;
  // Report-only departments count only in a reports-only session.
  TUserAuxList adjusted;
  for (int i = 0; i < u.AuxList.Count(); ++i) {
    auto e = u.AuxList[i].CreateCopy();
    if (e->Id == auxDeptEntries) {
      if (dataEntry)
        e->Grant = true;
      else
        e->Id = auxDepts;
    }
    adjusted.Add(std::move(e));
  }
  u.AuxList.Assign(adjusted);
  u.AuxList.Normalize();
}

void TAccRequestEval::FillReadScope(DbReadScope& scope) {
  scope = DbReadScope();
  const TUserInf& u = UserInf();
  // The departments granted to the user: all of them with the facility.
  auto depts = [&](const char* name, int otherDepts) {
    if (HasFacility(otherDepts)) {
      scope.allowAll(QString::fromLatin1(name));
      return;
    }
    QVector<qint64> own;
    for (int i = 0; i < u.AuxList.Count(); ++i)
      if (u.AuxList[i].Id == auxDepts && !u.AuxList[i].Grant)
        own << u.AuxList[i].Data;
    scope.setValues(QString::fromLatin1(name), own);
  };
  depts(AccReadScopes::Depts, facOtherDepts);
  // Payroll data: the payroll software usable at all, then the user's
  // departments unless he reads those of others.
  if (GetSWInf(kPayrollSWKind).IsUsable())
    scope.allowAll(QString::fromLatin1(AccReadScopes::Wage));
  depts(AccReadScopes::WageDepts, facOtherDeptsWage);
  // A user who may change the fiscal year reaches every year by changing it.
  if (HasFacility(facAllFiscalYears) || HasFacility(facChangeFiscalYear))
    scope.allowAll(QString::fromLatin1(AccReadScopes::Years));
  else if (SessionFYEnd > SessionFYStart)
    scope.setRange(QString::fromLatin1(AccReadScopes::Years), SessionFYStart, SessionFYEnd);
  if (grantsVoucherReading(*this))
    scope.allowAll(QString::fromLatin1(AccReadScopes::Vouchers));
  if (HasFacility(facInvRequests))
    scope.allowAll(QString::fromLatin1(AccReadScopes::InvRequests));
  if (HasFacility(facInvQrts))
    scope.allowAll(QString::fromLatin1(AccReadScopes::InvQrts));
  if (HasFacility(facInvCnts))
    scope.allowAll(QString::fromLatin1(AccReadScopes::InvCnts));
  if (HasFacility(facUsers))
    scope.allowAll(QString::fromLatin1(AccReadScopes::Users));
  if (HasFacility(facDenials))
    scope.allowAll(QString::fromLatin1(AccReadScopes::Denials));
  if (HasFacility(facReconciliation))
    scope.allowAll(QString::fromLatin1(AccReadScopes::BankStatements));
  if (HasFacility(facDiscrepancyStatements))
    scope.allowAll(QString::fromLatin1(AccReadScopes::Recons));
  if (HasFacility(facInstrumentList))
    scope.allowAll(QString::fromLatin1(AccReadScopes::CFCDocs));
  if (HasFacility(MeanDateDocRights::ViewFacility))
    scope.allowAll(QString::fromLatin1(MeanDateDocRights::ReadScope));
  QVector<qint64> own{u.Num};
  for (int g : u.GroupNums)
    own << g;
  scope.setValues(QString::fromLatin1(AccReadScopes::Owner), own);
}

void CheckAccTextSizes(bool detail, const QVariant& note, const QVariant& stdDescs) {
  auto bytes = [](const QVariant& v) -> qsizetype {
    if (isNull(v))
      return 0;
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray().size() : v.toString().toUtf8().size();
  };
  if (bytes(note) > MaxAccNoteBytes)
    throw Exception(QString::fromUtf8(detail ? SDetNoteTooLarge : SAccNoteTooLarge));
  if (bytes(stdDescs) > MaxAccStdDescsBytes)
    throw Exception(QString::fromUtf8(detail ? SDetStdDescsTooLarge : SAccStdDescsTooLarge));
}
