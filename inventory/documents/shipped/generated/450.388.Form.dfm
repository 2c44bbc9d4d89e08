object ZfdForm1: TZfdForm
  Caption = 'گردش مراكز مصرف يا تامين كالاها'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
