object ZfdForm1: TZfdForm
  Caption = 'واحدهاي فرعي كالا يا خدمت'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
