object ZfdForm1: TZfdForm
  Caption = 'تفصيلي'
  ClientWidth = 560
  ClientHeight = 522
  XMLData = '<ZFD/>'
end
