object ZfdForm1: TZfdForm
  Caption = 'برگه رسید موقت'
  ClientWidth = 660
  ClientHeight = 1844
  XMLData = '<ZFD/>'
end
