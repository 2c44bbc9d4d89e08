object ZfdForm1: TZfdForm
  Caption = 'تفصيلي'
  ClientWidth = 560
  ClientHeight = 562
  XMLData = '<ZFD/>'
end
