// The wage byte code shared by the compiler that writes it and the machine
// that checks and runs it: operand types, opcodes, condition bytes and the
// sizes both sides hold to. A program is a sequence of instructions, each an
// opcode byte followed by its operands; integers (field numbers, addresses,
// line numbers, kind codes) are 4-byte little-endian, literals 8-byte IEEE
// doubles, addresses byte offsets from the start. Execution starts at 0.
#pragma once

#include <cstdint>

namespace WCode {

// Operand types: one byte, then the bytes its type lists.
enum Operand : std::uint8_t {
  OpdZero = 0,    // also 201..255: reads 0, no bytes follow
  OpdConst = 1,   // + constant number (4)
  OpdNumber = 2,  // + double (8)
  OpdVar = 3,     // + letter (1), digit (1)
  OpdMA = 4,      // + field number (4)
  OpdFI = 5,      // + field number (4)
  OpdWR = 6,      // + field number (4)
  OpdMO = 7,
  OpdPN = 8,
  OpdCN = 9,
  OpdYE = 10,
  OpdRMO = 11,
  OpdRYE = 12,
  OpdLMO = 13,
  OpdRLMO = 14,
  OpdLYE = 15,
  OpdRLYE = 16,
  OpdRN = 17,
  OpdOM = 18,  // + field number (4)
  OpdDM = 19,  // + field number (4)
  OpdNM = 20,  // + field number (4)
  OpdLA = 21,  // + an index operand
  OpdLB = 22,
  OpdLC = 23,
  OpdLD = 24,
  OpdTR = 25,  // + event field number (4)
  OpdTRDate = 26,
  OpdTRAddDate = 27,
  OpdTRModDate = 28,
  OpdTRConfirmed = 29,
  OpdTRNum = 30,
  OpdTRSeries = 31,
  OpdSTDate = 32,
  OpdEndDate = 33,
  OpdDept = 34,
  OpdFirstTemp = 35,  // temporaries 35..200
  OpdLastTemp = 200,
};

inline constexpr int TempCount = OpdLastTemp - OpdFirstTemp + 1;  // 166

// Types followed by a 4-byte number (of a field, a constant or an event
// field), and the arrays, followed by their index operand.
inline constexpr bool CarriesNumber(int type) {
  return type == OpdConst || (type >= OpdMA && type <= OpdWR) || (type >= OpdOM && type <= OpdNM) || type == OpdTR;
}
inline constexpr bool IsArrayOperand(int type) { return type >= OpdLA && type <= OpdLD; }

// Encoded lengths, type byte included.
inline constexpr int NumberOperandSize = 9;
inline constexpr int VarOperandSize = 3;
inline constexpr int FieldOperandSize = 5;  // types 1, 4, 5, 6, 18, 19, 20, 25
inline constexpr int SimpleOperandSize = 1;
inline constexpr int IntSize = 4;
inline constexpr int DoubleSize = 8;

// Opcodes. Every opcode above OpLast is a NOP.
enum Opcode : std::uint8_t {
  OpNop = 0,
  OpMov = 1,  // d s
  OpAdd = 2,  // d s
  OpSub = 3,
  OpMul = 4,
  OpDiv = 5,
  OpGoto = 6,   // L
  OpIf = 7,     // a b cond(1) L
  OpRound = 8,  // d
  OpTrunc = 9,  // d
  OpExit = 10,
  OpRef = 11,
  OpReturn = 12,
  OpGosub = 13,    // L
  OpDate = 14,     // d y m dd (payroll calendar)
  OpDateSub = 15,  // d a b
  OpDay = 16,      // d x
  OpMonth = 17,
  OpYear = 18,
  OpXSum = 19,  // d s m1 m2
  OpYSum = 20,
  OpClear = 21,
  OpLine = 22,   // L: line marker
  OpMDays = 23,  // d
  OpXXSum = 24,  // k(1), k pairs (d s), m1 m2
  OpYYSum = 25,
  OpXCount = 26,  // d s m1 m2
  OpYCount = 27,
  OpSaveTR = 28,
  OpTRInDate = 29,   // k(1), k pairs (d, field L), x
  OpTRDateAvg = 30,  // k(1), k pairs (d, field L); 30..37 confirmed events
  OpTRSum = 31,
  OpTRCount = 32,
  OpTRAvg = 33,
  OpTRMin = 34,
  OpTRMax = 35,
  OpTRFirst = 36,
  OpTRLast = 37,
  OpTRInDateCR = 38,   // as 29 over all events
  OpTRDateAvgCR = 39,  // 39..46 as 30..37 over all events
  OpTRSumCR = 40,
  OpTRCountCR = 41,
  OpTRAvgCR = 42,
  OpTRMinCR = 43,
  OpTRMaxCR = 44,
  OpTRFirstCR = 45,
  OpTRLastCR = 46,
  OpLoopOpen = 47,  // kind code L
  OpLoopTest = 48,  // L
  OpLoopNext = 49,
  OpLoopClose = 50,
  OpFDate = 51,  // d y m dd (solar)
  OpFDay = 52,   // d x
  OpFMonth = 53,
  OpFYear = 54,
  OpLDate = 55,  // d y m dd (Christian)
  OpLDay = 56,   // d x
  OpLMonth = 57,
  OpLYear = 58,
  OpTime = 59,  // d h m s
  OpHour = 60,  // d x
  OpDHour = 61,
  OpMinute = 62,
  OpSecond = 63,
  OpRoundTo = 64,  // d p
  OpRoundMC = 65,  // d
  OpLast = OpRoundMC,
};

// Condition bytes of OpIf.
enum Condition : std::uint8_t {
  CondLess = 1,
  CondGreater = 2,
  CondNotEqual = 3,
  CondLessEqual = 4,
  CondGreaterEqual = 5,
  CondEqual = 6,
};

// Sizes of instructions with fixed layout.
inline constexpr int LineMarkSize = 1 + IntSize;  // 22 L
inline constexpr int JumpSize = 1 + IntSize;      // 6 L, 13 L, 48 L, 47 L
// The event loop the compiler emits: 47 kind; A: 48 B; 13 sub; 49; 6 A; B: 50.
inline constexpr int EventLoopSize = 5 + 5 + 5 + 1 + 5 + 1;  // 22
inline constexpr int EventLoopTestOffset = 5;                // A, from the 47
inline constexpr int EventLoopCloseOffset = 21;              // B, from the 47

// Limits both sides hold to.
inline constexpr int MaxCount = 255;         // pairs of a multi-result word, terms of SUM
inline constexpr int MaxIndexDepth = 32;     // nested array indexes in one operand
inline constexpr int MaxPendingItems = 200;  // elements of one expression
inline constexpr int CodeLimit = 195000;     // no statement starts at or past this size
// The largest code the machine accepts. The compiler refuses (error 42) a
// program that would grow past it, so every compiled program verifies.
inline constexpr int MaxCodeSize = 16 * 1024 * 1024;

// Machine storage.
inline constexpr int VarCount = 260;       // A0..Z9
inline constexpr int ArrayLast = 5000;     // LA..LD hold elements 0..5000
inline constexpr int StackDepth = 5000;    // open GOSUBs
inline constexpr int MaxOpenLoops = 5000;  // open event loops

}  // namespace WCode
