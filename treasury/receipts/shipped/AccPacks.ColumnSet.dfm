object MD: TZpdMetaData
  Cols = <
    item
      Width = 30
      RightMargin = 0.5
    end
    item
      Width = 60
      RightMargin = 0.5
    end
    item
      Width = 20
      RightMargin = 0.5
    end
    item
      Width = 30
      RightMargin = 0.5
    end
    item
      Width = 25
      RightMargin = 0.5
    end>
  Rows = <
    item
      Cells = <
        item
          CellContentKind = ckFixStr
          FixCap = #1705#1583' '#1606#1607#1575#1583
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          FixCap = #1606#1575#1605' '#1606#1607#1575#1583
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          FixCap = #1603#1583' '#1605#1585#1603#1586
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          FixCap = #1603#1583' '#1581#1587#1575#1576
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          FixCap = #1605#1575#1607#1610#1578' '#1606#1607#1575#1583
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'HdrBand'
      BandType = btHdr
      Height = 7
    end
    item
      Cells = <
        item
          CellContentKind = ckField
          DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
          FieldName = 'cfcap_Code'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
          FieldName = 'cfcap_Name'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
          FieldName = 'op_Code'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
          FieldName = 'acc_Code'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = CFCAccPacksDD_DM.dsd_AccPacks
          FieldName = 'cfcap_Type'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'DetailBand'
      BandType = btSubDet
      Height = 7
    end>
end
