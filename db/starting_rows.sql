-- What a new shop needs besides the reserved rows.

INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (1, 'Nav noteikts');

-- No goods can be saved without a unit of measure.
UPDATE N_ISI2 SET
  DEF_PVN = 21,
  MERVIENIBAS = REPLACE('gab,kompl,iepak,m,m2,m3,kg,t,l,st', ',', ASCII_CHAR(13) || ASCII_CHAR(10));
