object ZfdForm1: TZfdForm
  Caption = 'فهرست مراكز مصرف يا تامين كالا و خدمات'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
