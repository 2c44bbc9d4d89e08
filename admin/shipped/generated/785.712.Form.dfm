object ZfdForm1: TZfdForm
  Caption = 'ارتباط كاربران با بخشها'
  ClientWidth = 660
  ClientHeight = 575
  XMLData = '<ZFD/>'
end
