// The server's rules on proformas, contracts and adjunct contracts
// (_Proformas) and their lines (_ProformaTranses), and on the goods-request
// lines that name a proforma line. The tables' checks keep each kind's
// columns; what spans rows and tables is judged here, in the write's
// transaction. A refusal raises the name the client's error tables
// translate and rolls the whole write back; a rule on a change is tested
// only when the change touches its columns.
//
//   - a document: dated on or after the financial start date, its centres,
//     location and contract detail leaves; numbered per kind and series
//     when written without a number, never emptied or repeated; its kind
//     and an adjunct contract's contract fixed; an adjunct contract names a
//     contract of its fiscal year whose add/deducts are calculated (and
//     which keeps them so); a proforma whose lines a contract took keeps
//     its customer;
//   - a line: stays in its document and kind; its goods are a leaf with
//     the goods-or-service kind set, its minor unit one of the goods'; a
//     contract line may name a main or auxiliary line of a proforma of the
//     same customer with the same kind and goods, not yet requested; an
//     adjustment line (adjunct contracts only) names a main line of the
//     contract with the same goods, units, price kind and currency, and a
//     contract line's amount with its adjustments stays at 0 or above;
//   - a referred line keeps its main data (goods, amounts, units, prices,
//     currency) and a requested one is not cancelled, except under the
//     server's administrative job;
//   - a goods request of sale names a main line, one of consumption an
//     auxiliary line, of the same goods and minor unit, neither cancelled
//     nor (for a proforma line) already taken into a contract.
#pragma once

class TRowRules;

namespace ProformaRules {

void AddRules(TRowRules& rules);

}  // namespace ProformaRules
