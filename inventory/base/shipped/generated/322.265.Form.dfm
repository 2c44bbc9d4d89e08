object ZfdForm1: TZfdForm
  Caption = 'درخت مراكز مصرف يا تامين كالا و خدمات'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
