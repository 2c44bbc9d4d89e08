-- Version 102, after the conversion: the older system's tables go.
DROP TABLE _KDMAccCodeSetLines
GO
DROP TABLE _KDMAccCodeSets
GO
DROP TABLE _KDMDetCodeSetLines
GO
DROP TABLE _KDMDetCodeSets
GO
DROP TABLE _KDMBankTranses
GO
DROP TABLE _KDMReconBits
GO
DROP TABLE _KDMSavedReconTranses
GO
DROP TABLE _KDMSavedRecons
GO
-- The voucher tables grew by the conversion: their indexes are rebuilt.
--#if sqlite
REINDEX _Transes
GO
REINDEX _Arts
GO
--#else
REINDEX TABLE _Transes
GO
REINDEX TABLE _Arts
GO
--#endif
