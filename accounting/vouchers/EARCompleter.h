// The server's completion of a voucher exchange document (request 234):
// the lines of a file carry codes, and the importing editor needs keys and
// the properties its line fields show. Every `_FTrans` of the document gets
// the attributes of its account (AccKey, AccName, ... AccTag30, or AccErr
// with the reason) and of each detail level it names (DetKey1, ...,
// DetGovCode5, or DetErr1 ... DetErr5). A number of 0 is left out, as the
// reader takes a missing one for 0; a line that brings any of these names
// itself has them replaced by the server's.
//
// A code qualifies when it names a leaf of the voucher's department (the
// voucher element's `Dept`, 0 or missing: none) or one free of departments;
// a detail also needs the line's account to allow it at its level: a
// detail related to the account at that level whose code begins the
// detail's code. The codes are resolved with one statement per kind of
// code for the whole document, whatever its line count.
//
// Within a call's budget (platform/data/CallBudget.h) every line counts as
// a row, and what it adds to the answer (its own attributes, then the
// completion's) against the answer's bytes, as it is read and as it is
// built: a document over either is refused with the budget's text before
// more of its answer is made.
//
//   TEARCompleter c(conn);
//   c.Complete(req, rep);   // req: RootName and the voucher element
#pragma once

#include <QString>

class DbConnection;
class TDOMDocument;
class TDOMNode;

inline constexpr int EARCompletionReqNo = 234;
// Read rights the caller needs: the accounts' and the details' definitions.
inline constexpr int EARAccountsDDId = 103;
inline constexpr int EARDetailsDDId = 104;

// The reasons the server gives; %1 the code, %2 the level.
inline constexpr char SEARAccNotFound[] = "حساب با كد %1 يافت نشد.";
inline constexpr char SEARAccNotLeaf[] = "حساب با كد %1 حساب عملياتي نيست.";
inline constexpr char SEARAccOtherDept[] = "حساب با كد %1 مربوط به بخش ديگري است.";
inline constexpr char SEARDetNotFound[] = "تفصيلي %2 با كد %1 يافت نشد.";
inline constexpr char SEARDetNotLeaf[] = "تفصيلي %2 با كد %1 تفصيلي عملياتي نيست.";
inline constexpr char SEARDetOtherDept[] = "تفصيلي %2 با كد %1 مربوط به بخش ديگري است.";
inline constexpr char SEARDetNotRelated[] = "تفصيلي %2 با كد %1 در سطح %2 حساب سطر مجاز نيست.";
inline constexpr char SEARNoVoucher[] = "سند وارده در درخواست يافت نشد.";

class TEARCompleter {
 public:
  explicit TEARCompleter(DbConnection& conn) : conn_(conn) {}
  // Completes the voucher element that the request's root names by its
  // RootName and moves it into the reply's root, out of the request.
  // Raises when there is none.
  void Complete(TDOMDocument& req, TDOMDocument& rep);
  // Statements the last Complete ran.
  int StatementCount() const { return statements_; }
  // Statements of the last completion in this process (for the tests).
  static int LastStatementCount();

 private:
  DbConnection& conn_;
  int statements_ = 0;
};
