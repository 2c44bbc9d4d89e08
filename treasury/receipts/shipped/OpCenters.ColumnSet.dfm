object MD: TZpdMetaData
  Cols = <
    item
      Width = 25
      RightMargin = 0.5
    end
    item
      Width = 60
      RightMargin = 0.5
    end
    item
      Width = 25
      RightMargin = 0.5
    end
    item
      Width = 40
      RightMargin = 0.5
    end
    item
      Width = 35
      RightMargin = 0.5
    end>
  Rows = <
    item
      Cells = <
        item
          CellContentKind = ckFixStr
          FixCap = #1603#1583' '#1605#1585#1603#1586
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          FixCap = #1606#1575#1605' '#1605#1585#1603#1586
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          FixCap = #1606#1608#1593' '#1605#1585#1603#1586
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          FixCap = #1606#1575#1605' '#1576#1575#1606#1603
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckFixStr
          FixCap = #1588#1605#1575#1585#1607' '#1581#1587#1575#1576' '#1576#1575#1606#1603#1610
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
          DataSetDef = OpCentersDD_DM.dsd_OpCenters
          FieldName = 'op_Code'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OpCentersDD_DM.dsd_OpCenters
          FieldName = 'op_Name'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OpCentersDD_DM.dsd_OpCenters
          FieldName = 'op_Kind'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OpCentersDD_DM.dsd_OpCenters
          FieldName = 'op_BankName'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end
        item
          CellContentKind = ckField
          DataSetDef = OpCentersDD_DM.dsd_OpCenters
          FieldName = 'op_BankAccNum'
          ContentId = 0
          ExprVars = <>
          MemoVars = <>
        end>
      BandName = 'DetailBand'
      BandType = btSubDet
      Height = 7
    end>
end
