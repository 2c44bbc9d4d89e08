// The persons' pictures (_WFixImages) on the server, in the write's
// transaction: a new picture takes the caller as its creator, the server's
// moment and, when it comes without one, the order after the person's last
// picture; a changed one keeps its creator and creation moment and takes
// the caller and the moment as its last change; a picture above 1024 KB is
// refused. The rights of the rows are those of data definition 422.
#pragma once

class TModuleSeam;

namespace WFixImageRules {

inline constexpr int MaxImageKB = 1024;
// The refusal of a picture above the limit: the limit in KB and in bytes,
// then the picture's size in KB and in bytes.
inline constexpr char SWFixImageTooLarge[] =
    "اندازه تصوير بيش از حد قابل قبول ميباشد.\r\rحداكثر اندازه قابل قبول: %1KB (%2Bytes)\rاندازه تصوير: %3KB "
    "(%4Bytes)";

void Attach(TModuleSeam& seam);

}  // namespace WFixImageRules
