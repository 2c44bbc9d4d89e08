// Line conditions taken apart by the ledgers of this folder: the terms a
// condition is the conjunction of and which of them read on the voucher
// alone.
#pragma once

#include <QString>
#include <QStringList>

// Appends the terms `condition` is the conjunction of: its top-level AND
// terms, each taken apart again when it is itself one in parentheses. A
// term with a top-level OR stays whole.
void AddConjuncts(const QString& condition, QStringList& out);

// True when the condition names only voucher columns (outside literals)
// and the few words of the voucher conditions: it reads on _Arts alone.
bool ReadsVouchersOnly(const QString& condition);

// The terms of `where` that read on the voucher alone, joined by "and":
// every line meeting `where` stands on a voucher that meets them. Empty
// when it has none.
QString VoucherTermsOf(const QString& where);

// `where`'s terms that read on the voucher alone and those that name no
// voucher column (they read on the line alone), each joined by "and" (empty
// when there is none); false when some term reads on both.
bool SplitVoucherAndLineTerms(const QString& where, QString& voucherTerms, QString& lineTerms);
